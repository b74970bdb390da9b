// The audit every recorded print job passes: texts whose letters meet, and
// texts past the header rule's end, are found; blanks a text leaves for an
// index, and cells that touch without their letters meeting, are not.
#include "support/page_audit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report_fixture.h"
#include "support/scripted_dialogs.h"

namespace {

constexpr int kFont = 7301;

// A text at (x, y), or, with `after`, at x plus the width of `after` (for
// `ending`: x minus its own width, so that it ends at x).
struct Placed {
  int x;
  int y;
  const char* text;
  const char* after = nullptr;
  bool ending = false;
};

// The texts drawn in Arial 12 on a recorded page of 600 x 200 px, under a
// header rule from x = 10 to x = 500 at y = 5.
platform::Recording Drawn(const std::vector<Placed>& texts) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 12);
  EXPECT_TRUE(platform::StartDrawingRecording(600, 200));
  platform::DrawLine(10, 5, 490, 0);
  platform::SetDrawFont(font);
  for (const Placed& t : texts) {
    int x = t.x;
    if (t.after) x += platform::TextWidth(t.after);
    if (t.ending) x -= platform::TextWidth(t.text);
    platform::DrawText(x, t.y, t.text);
  }
  platform::StopDrawing();
  platform::FreeFont(kFont);
  return platform::LastRecording();
}

struct AuditCase {
  const char* name;
  std::vector<Placed> texts;
  bool lettersMeet;
  bool pastTheRule;
};

class PageAudit : public ::testing::TestWithParam<AuditCase> {};

void PrintTo(const AuditCase& c, std::ostream* out) { *out << c.name; }

TEST_P(PageAudit, FindsLettersThatMeetAndTextsPastTheRule) {
  const AuditCase& c = GetParam();
  const platform::Recording drawn = Drawn(c.texts);
  EXPECT_EQ(!test_support::LettersThatMeet(drawn).empty(), c.lettersMeet);
  EXPECT_EQ(!test_support::TextsPastHeaderRule(drawn).empty(), c.pastTheRule);
  EXPECT_EQ(test_support::PageFaults(drawn).empty(), !c.lettersMeet && !c.pastTheRule);
}

const AuditCase kAuditCases[] = {
    {"WordsApart", {{20, 40, "Span 12"}, {30, 40, "kN/m", "Span 12"}}, false, false},
    // The second text begins where the first one's advance ends.
    {"CellsThatTouch", {{20, 40, "Span 12"}, {20, 40, "mm", "Span 12"}}, false, false},
    {"SecondWordOverTheFirst", {{20, 40, "Span 12"}, {20, 40, "kN/m", "Spa"}}, true, false},
    {"LowerLineOverTheLettersAbove", {{20, 40, "Span 12"}, {20, 45, "Span 12"}}, true, false},
    // An index drawn into the blanks its line leaves for it.
    {"IndexInTheBlanksLeftForIt", {{20, 40, "w                  + 1"}, {21, 46, "G,inst", "w"}}, false, false},
    {"IndexOverTheNextLetter", {{20, 40, "w+1"}, {20, 46, "G,inst", "w"}}, true, false},
    {"EndsAtTheRule", {{500, 40, "A text that runs on", nullptr, true}}, false, false},
    {"EndsPastTheRule", {{501, 40, "A text that runs on", nullptr, true}}, false, true},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageAudit, ::testing::ValuesIn(kAuditCases),
                         [](const ::testing::TestParamInfo<AuditCase>& info) { return std::string(info.param.name); });

// A print job on the recording printer whose page holds two texts on top of
// each other.
void PrintTwoTextsOnEachOther() {
  test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(600, 200));
  ASSERT_TRUE(platform::ChoosePrinter("audit"));
  ASSERT_TRUE(platform::StartPrintJob("audit"));
  ASSERT_TRUE(platform::StartDrawingPrinter());
  platform::SetDrawFont(platform::LoadFont(kFont, "Arial", 12));
  platform::DrawText(20, 40, "Span 12");
  platform::DrawText(24, 40, "kN/m");
  platform::EndPrintJob();
  platform::FreeFont(kFont);
}

TEST(PageAuditOfPrintJobs, AJobWhosePageBreaksTheFrameFailsTheTestThatPrintedIt) {
  EXPECT_NONFATAL_FAILURE(PrintTwoTextsOnEachOther(), "the letters of \"Span 12\" at (20, 40) meet those of \"kN/m\"");
}

}  // namespace
