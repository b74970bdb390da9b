// The footer names the project's file, "Datei: " and its name at 2 cm. A
// name too long to end within the header rule (19.3 cm) keeps its first and
// its last characters, about as many of each as fit, with "…" for those
// left out between them; a name that fits stands whole. On the recording
// printer at the PDF printer's size, with the page's header for its rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "support/page_audit.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/page_frame.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/started_main_window.h"

namespace {

constexpr char kEllipsis[] = "\u2026";

// Whether a code point belongs to the character before it: a combining
// mark of the blocks a name may hold (diacritical marks, their extended and
// supplement blocks, marks for symbols, half marks), a variation selector
// or a zero-width joiner.
bool JoinsTheOneBefore(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0x200D;
}

// The characters a reader sees in a UTF-8 text: each code point with the
// marks, selectors and joiners after it, and the one a joiner joins to it;
// empty when the text is not whole UTF-8.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  bool joined = false;  // the code point before was a zero-width joiner
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {};
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return {};
      code = code << 6 | (next & 0x3F);
    }
    const std::string character = text.substr(i, length);
    if ((JoinsTheOneBefore(code) || joined) && !characters.empty())
      characters.back() += character;
    else
      characters.push_back(character);
    joined = code == 0x200D;
    i += length;
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += characters[i];
  return text;
}

std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

struct FooterCase {
  const char* name;
  std::string fileName;
  bool fits;  // the whole name ends within the rule
};

void PrintTo(const FooterCase& c, std::ostream* out) { *out << c.name; }

const FooterCase kFooterCases[] = {
    {"ShortName", "Haus Berger.kvt", true},
    // 132 bytes, which ran to 560 pt, past the rule's 538 pt.
    {"Name132Bytes",
     "Mehrfamilienhaus_Musterstrasse_12_Bauabschnitt_2_Obergeschoss_Decke_ueber_Wohnzimmer_Variante_3_"
     "mit_Schuettung_final_2026-03-07a.kvt",
     false},
    // 204 bytes, which ran off the sheet.
    {"Name204Bytes", Repeated("Deckenelement_Position_", 8) + "final_Revision12.kvt", false},
    {"TwoByteLetters", Repeated("Müller-Lüdenscheidt_Überdachung_", 6) + "Größe.kvt", false},
    {"ThreeByteSigns", Repeated("Kosten_€_", 20) + "Ende.kvt", false},
    {"FourByteSigns", Repeated("Note_\U0001D11E_", 24) + "Ende.kvt", false},
    {"CombiningAccents", Repeated("Cafe\u0301_Entre\u0301e_", 14) + "Ende.kvt", false},
    // Marks of the blocks after U+036F, each after its letter: cut from it,
    // a mark would stand on the ellipsis.
    {"SupplementMarks", Repeated("W", 60) + Repeated("W\u1DC0", 40) + ".kvt", false},
    {"ExtendedMarks", Repeated("Wa\u1AB0", 40) + ".kvt", false},
    {"MarksForSymbols", Repeated("W\u20DD", 100) + ".kvt", false},
    {"HalfMarks", Repeated("Wo\uFE20", 60) + ".kvt", false},
    {"VariationSelectors", Repeated("W\u2764\uFE0F", 60) + ".kvt", false},
    {"JoinedSigns", Repeated("W\U0001F469\u200D\U0001F4BB", 40) + ".kvt", false},
};

class FooterFileName : public ::testing::TestWithParam<FooterCase> {
 protected:
  void SetUp() override {
    bool built = false;
    test_support::StartMainWindow(built);
    ASSERT_TRUE(built);
  }
  void TearDown() override { platform::EndPrintJob(); }
};

TEST_P(FooterFileName, EndsWithinTheRuleKeepingTheNamesStartAndEnd) {
  const FooterCase& c = GetParam();
  ProjectState.FileTitle = c.fileName;
  report_test::BeginRecordedReport();
  DrawPageHeader();
  DrawPageFooter(794, 795);
  FinishReportPrintJob();
  const platform::Recording& drawn = platform::LastRecording();
  for (const std::string& fault : test_support::TextsPastHeaderRule(drawn)) ADD_FAILURE() << fault;
  const platform::RecordedPage& page = drawn.pages.at(0);
  const platform::RecordedText* footer = nullptr;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.text.rfind("Datei: ", 0) == 0) footer = &shown;
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->x, report_test::Px(2.0));
  const platform::RecordedLine* rule = test_support::HeaderRule(page);
  ASSERT_NE(rule, nullptr);
  const int ruleEnd = std::max(rule->x1, rule->x2);
  // Ends within the rule as measured: so a longer footer that ends past it
  // shows that no character more would have fit.
  const auto endsWithinRule = [&](const std::string& text) {
    return footer->x + platform::TextWidthIn(ReportState.Fonts.Small, text) <= ruleEnd;
  };
  ASSERT_TRUE(endsWithinRule("Datei: " + c.fileName) == c.fits) << "the case no longer tests what it names";
  if (c.fits) {
    EXPECT_EQ(footer->text, "Datei: " + c.fileName);
    return;
  }

  const std::string shown = footer->text.substr(std::string("Datei: ").size());
  const std::size_t cut = shown.find(kEllipsis);
  ASSERT_NE(cut, std::string::npos) << shown;
  const std::string front = shown.substr(0, cut);
  const std::string back = shown.substr(cut + std::string(kEllipsis).size());
  const std::vector<std::string> name = Characters(c.fileName);
  const std::vector<std::string> frontCharacters = Characters(front);
  const std::vector<std::string> backCharacters = Characters(back);
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(frontCharacters.empty()) << "not whole characters: " << front;
  ASSERT_FALSE(backCharacters.empty()) << "not whole characters: " << back;
  // The name's first and last characters, whole, an accent with its letter.
  const std::size_t kept = frontCharacters.size() + backCharacters.size();
  ASSERT_LT(kept, name.size());
  EXPECT_EQ(front, Joined(name, 0, frontCharacters.size()));
  EXPECT_EQ(back, Joined(name, name.size() - backCharacters.size(), name.size()));
  // About as many of each, and no character more would fit on the side
  // that has fewer.
  const std::size_t fewer = std::min(frontCharacters.size(), backCharacters.size());
  EXPECT_LE(std::max(frontCharacters.size(), backCharacters.size()) - fewer, 1u) << front << " | " << back;
  const std::string longer = frontCharacters.size() == fewer
                                 ? Joined(name, 0, fewer + 1) + kEllipsis + back
                                 : front + kEllipsis + Joined(name, name.size() - fewer - 1, name.size());
  EXPECT_FALSE(endsWithinRule("Datei: " + longer)) << "room left for one more character: " << longer;
}

INSTANTIATE_TEST_SUITE_P(Names, FooterFileName, ::testing::ValuesIn(kFooterCases),
                         [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

}  // namespace
