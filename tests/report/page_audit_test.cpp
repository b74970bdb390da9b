// The audit every recorded print job passes: texts whose letters meet, a
// later text's opaque cell over letters drawn before it, texts of one size
// on one line nearer than the least gap, texts past the frame's right end
// and a header rule that ends elsewhere are found; blanks a text leaves for
// an index, indices close to their letters, and words a gap apart are not.
#include "support/page_audit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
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
constexpr int kIndexFont = 7302;

// The sheet, 21 x 29.7 cm, at 50 px per cm: its frame ends at 19.3 cm,
// 965 px, where the header rule from 1.8 cm (90 px) at 1.7 cm (85 px) ends;
// the least gap of 0.1 cm is 5 px.
constexpr int kWidth = 1050;
constexpr int kHeight = 1485;
constexpr int kRuleEnd = 965;

// A text at (x, y), or, with `after`, at x plus the width of `after` (for
// `ending`: x minus its own width, so that it ends at x); in the index font
// (8 points, 0.22 cm) rather than the line font (12 points, 0.32 cm); on a
// white cell where `opaque`.
struct Placed {
  int x;
  int y;
  const char* text;
  const char* after = nullptr;
  bool ending = false;
  bool index = false;
  bool opaque = false;
};

// The texts drawn in Arial on a recorded sheet under its header rule, the
// rule ending at `ruleEnd` px.
platform::Recording Drawn(const std::vector<Placed>& texts, int ruleEnd = kRuleEnd) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 12);
  const platform::FontHandle index = platform::LoadFont(kIndexFont, "Arial", 8);
  EXPECT_TRUE(platform::StartDrawingRecording(kWidth, kHeight));
  platform::DrawLine(90, 85, ruleEnd - 90, 0);
  for (const Placed& t : texts) {
    platform::SetDrawFont(t.index ? index : font);
    platform::SetTextBackground(t.opaque);
    int x = t.x;
    if (t.after) x += platform::TextWidthIn(font, t.after);
    if (t.ending) x -= platform::TextWidth(t.text);
    platform::DrawText(x, t.y, t.text);
  }
  platform::SetTextBackground(false);
  platform::StopDrawing();
  platform::FreeFont(kFont);
  platform::FreeFont(kIndexFont);
  return platform::LastRecording();
}

enum Fault { kNone = 0, kLettersMeet = 1, kPastTheFrame = 2, kCellOverLetters = 4, kTooNear = 8, kRuleAway = 16 };

struct AuditCase {
  const char* name;
  std::vector<Placed> texts;
  int faults;  // the kinds of fault found
  int ruleEnd = kRuleEnd;
};

class PageAudit : public ::testing::TestWithParam<AuditCase> {};

void PrintTo(const AuditCase& c, std::ostream* out) { *out << c.name; }

bool AnyReads(const std::vector<std::string>& faults, const std::string& words) {
  for (const std::string& fault : faults)
    if (fault.find(words) != std::string::npos) return true;
  return false;
}

TEST_P(PageAudit, FindsWhatThePaperShowsAmiss) {
  const AuditCase& c = GetParam();
  const platform::Recording drawn = Drawn(c.texts, c.ruleEnd);
  const std::vector<std::string> faults = test_support::PageFaults(drawn);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_EQ(!test_support::LettersThatMeet(drawn).empty(), (c.faults & kLettersMeet) != 0) << all;
  EXPECT_EQ(AnyReads(faults, "past the frame"), (c.faults & kPastTheFrame) != 0) << all;
  EXPECT_EQ(AnyReads(faults, "covers letters"), (c.faults & kCellOverLetters) != 0) << all;
  EXPECT_EQ(AnyReads(faults, "nearer than the least gap"), (c.faults & kTooNear) != 0) << all;
  EXPECT_EQ(AnyReads(faults, "the header rule ends at"), (c.faults & kRuleAway) != 0) << all;
  EXPECT_EQ(faults.empty(), c.faults == kNone) << all;
}

const AuditCase kAuditCases[] = {
    {"WordsApart", {{20, 400, "Span 12"}, {30, 400, "kN/m", "Span 12"}}, kNone},
    // The second text begins where the first one's advance ends: the
    // letters' own side room keeps them 4 px apart, the gap within a pixel.
    {"CellsThatTouch", {{20, 400, "Span 12"}, {20, 400, "mm", "Span 12"}}, kNone},
    {"SecondWordOverTheFirst", {{20, 400, "Span 12"}, {20, 400, "kN/m", "Spa"}}, kLettersMeet},
    {"LowerLineOverTheLettersAbove", {{20, 400, "Span 12"}, {20, 405, "Span 12"}}, kLettersMeet},
    // An index drawn into the blanks its line leaves for it.
    {"IndexInTheBlanksLeftForIt", {{20, 400, "w                  + 1"}, {21, 406, "G,inst", "w", false, true}},
     kNone},
    {"IndexCloseToItsLetter", {{20, 400, "w"}, {20, 406, "G,inst", "w", false, true}}, kNone},
    {"IndexOverTheNextLetter", {{20, 400, "w+1"}, {20, 406, "G,inst", "w", false, true}}, kLettersMeet},
    // A word drawn on its white cell after another, its cell over that
    // one's last letters: on paper they are gone.
    {"LaterCellOverLetters",
     {{20, 400, "Span 12"}, {10, 400, "                ", "Span", false, false, true}},
     kCellOverLetters},
    {"LaterTransparentTextOverBlanks", {{20, 400, "Span 12"}, {10, 400, "      ", "Span", false, false, false}}, kNone},
    // The earlier cell lies under the later letters, which it cannot hide.
    {"EarlierCellUnderLetters", {{20, 400, "                ", nullptr, false, false, true}, {30, 400, "Span"}},
     kNone},
    {"AGapApart", {{20, 400, "Span"}, {25, 400, "12", "Span"}}, kNone},
    {"NearerThanTheGap", {{20, 400, "Span"}, {22, 400, "12", "Span"}}, kTooNear},
    {"EndsAtTheFrame", {{kRuleEnd, 400, "A text that runs on", nullptr, true}}, kNone},
    {"EndsPastTheFrame", {{kRuleEnd + 1, 400, "A text that runs on", nullptr, true}}, kPastTheFrame},
    // 19.4 cm: a header rule 0.1 cm longer than the frame.
    {"HeaderRuleEndsPastTheFrame", {{20, 400, "Span 12"}}, kRuleAway, 970},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageAudit, ::testing::ValuesIn(kAuditCases),
                         [](const ::testing::TestParamInfo<AuditCase>& info) { return std::string(info.param.name); });

// A part of the report drawn alone on a sheet at 600 dpi has no header: its
// texts are held to 19.3 cm across the 21 cm sheet, 4559 px of 4961.
TEST(PageAuditWithoutHeader, HoldsThePageToWhereTheHeaderRuleWouldEnd) {
  constexpr int kPdfWidth = 4961, kPdfHeight = 7016;
  const int frameEnd = int(std::lround(19.3 / 21.0 * kPdfWidth));
  ASSERT_EQ(frameEnd, 4559);
  const int past = int(std::lround(19.4 / 21.0 * kPdfWidth));
  for (const int end : {frameEnd, past}) {
    SCOPED_TRACE(end);
    const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 12);
    ASSERT_TRUE(platform::StartDrawingRecording(kPdfWidth, kPdfHeight));
    platform::SetDrawFont(font);
    platform::DrawText(end - platform::TextWidth("Stiffness"), 2000, "Stiffness");
    platform::StopDrawing();
    platform::FreeFont(kFont);
    const std::vector<std::string> faults = test_support::PageFaults(platform::LastRecording());
    EXPECT_EQ(faults.empty(), end == frameEnd) << (faults.empty() ? "" : faults.front());
  }
}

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
