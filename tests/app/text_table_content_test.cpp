// Checks of the built-in text tables as data: every row the program shows
// has a text in each language, rows the program compares or exchanges agree,
// rows measured as the start of a longer row are its exact start, and the
// German texts are the program's own.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/text_tables.h"
#include "platform/images.h"

namespace {

constexpr int kLastLabelRow = 193;
constexpr int kLastMessageRow = 1137;

class TextTableContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    labels_ = new TextTable<kLabelRowCapacity>;
    messages_ = new TextTable<kMessageRowCapacity>;
    ParseTextTable<kLabelRowCapacity>(platform::EmbeddedData("text/labels.tsv"), *labels_);
    ParseTextTable<kMessageRowCapacity>(platform::EmbeddedData("text/messages.tsv"), *messages_);
  }
  static void TearDownTestSuite() {
    delete labels_;
    delete messages_;
  }
  static const std::string& Label(int language, int row) { return (*labels_)[language][row]; }
  static const std::string& Message(int language, int row) { return (*messages_)[language][row]; }
  static bool IsPlaceholder(const std::string& german) { return german.rfind("--- Platzhalter ---", 0) == 0; }

  static TextTable<kLabelRowCapacity>* labels_;
  static TextTable<kMessageRowCapacity>* messages_;
};
TextTable<kLabelRowCapacity>* TextTableContent::labels_ = nullptr;
TextTable<kMessageRowCapacity>* TextTableContent::messages_ = nullptr;

TEST_F(TextTableContent, EveryShownRowHasATextInEachLanguage) {
  for (int row = 1; row <= kLastLabelRow; ++row) {
    if (IsPlaceholder(Label(1, row))) continue;
    for (int language = 1; language <= kLanguageCount; ++language)
      EXPECT_FALSE(Label(language, row).empty()) << "label " << row << " language " << language;
  }
  for (int row = 1; row <= kLastMessageRow; ++row) {
    if (IsPlaceholder(Message(1, row))) continue;
    if (row == 968 || row == 969) {
      // Two use categories only the French list has.
      EXPECT_FALSE(Message(2, row).empty()) << row;
      for (int language : {1, 3, 4}) EXPECT_TRUE(Message(language, row).empty()) << row;
      continue;
    }
    for (int language = 1; language <= kLanguageCount; ++language)
      EXPECT_FALSE(Message(language, row).empty()) << "message " << row << " language " << language;
  }
  EXPECT_EQ(Label(1, 18), "--- Platzhalter --- Nr.18 u");
  EXPECT_EQ(Label(4, 18), "--- Platzhalter --- Nr.18 u");
}

TEST_F(TextTableContent, NoTextHoldsALineBreakOrTab) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    for (int row = 1; row <= kLabelRowCapacity; ++row)
      EXPECT_EQ(Label(language, row).find_first_of("\r\n\t"), std::string::npos) << "label " << row;
    for (int row = 1; row <= kMessageRowCapacity; ++row)
      EXPECT_EQ(Message(language, row).find_first_of("\r\n\t"), std::string::npos) << "message " << row;
  }
}

TEST_F(TextTableContent, GermanTextsAreTheProgramsOwn) {
  const std::string_view source = platform::EmbeddedData("test/german_rows.tsv");
  ASSERT_FALSE(source.empty());
  int checked = 0;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    const std::string line(source.substr(start, end - start));
    start = end + 1;
    const size_t tab1 = line.find('\t');
    const size_t tab2 = line.find('\t', tab1 + 1);
    ASSERT_NE(tab2, std::string::npos) << line;
    const std::string table = line.substr(0, tab1);
    const int row = std::stoi(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string german = line.substr(tab2 + 1);
    EXPECT_EQ(table == "label" ? Label(1, row) : Message(1, row), german) << table << " " << row;
    ++checked;
  }
  EXPECT_GT(checked, 500);
}

TEST_F(TextTableContent, QuotedTranslationsHold) {
  const std::vector<std::string> untitled = {"neu", "nouveau", "nuovo", "new"};
  for (int language = 1; language <= 4; ++language) EXPECT_EQ(Label(language, 1), untitled[size_t(language - 1)]);
  EXPECT_EQ(Label(4, 13), "for cladding (38,5mm)");
  EXPECT_EQ(Label(2, 176), "SARVO Dalle R K5-r53");
  EXPECT_EQ(Label(3, 176), "SARVO Dalle R K5-r53");
  for (int language = 2; language <= 3; ++language) {
    EXPECT_EQ(Label(language, 3), "d,det.");
    EXPECT_EQ(Label(language, 4), "d,det.");
  }
  EXPECT_EQ(Label(4, 3), "d,decis");
  const std::vector<std::string> layer = {"Lage", "Cou.", "Stra.", "Layer"};
  for (int language = 1; language <= 4; ++language) EXPECT_EQ(Message(language, 1107), layer[size_t(language - 1)]);
}

TEST_F(TextTableContent, ExchangedRowsAgreeInEveryLanguage) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    // "Bitte auswählen" is compared between lists and snapshots.
    for (int row : {6, 7, 8, 320, 321, 608, 610}) EXPECT_EQ(Message(language, row), Label(language, 15)) << row;
    // The DIN use categories are filled from both tables.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Label(language, 77 + i), Message(language, 859 + i)) << 77 + i;
    // Diagram titles shared by two options.
    for (int row : {412, 413, 416, 417, 420, 421, 424, 425})
      EXPECT_EQ(Message(language, row), Message(language, row + 2)) << row;
    // Page header rows of print and preview.
    for (int row = 842; row <= 844; ++row) EXPECT_EQ(Message(language, row), Message(language, row + 4)) << row;
    EXPECT_EQ(Message(language, 959), Message(language, 960));
    if (language != 3) {
      EXPECT_EQ(Message(language, 841), Message(language, 845));
    }
  }
  EXPECT_EQ(Message(3, 841), "progetto");
  EXPECT_EQ(Message(3, 845), "progetto:");
}

TEST_F(TextTableContent, MeasuredRowsAreExactStartsOfTheirLongerRows) {
  struct Prefix {
    int start;
    int whole;
  };
  // clang-format off
  const Prefix prefixes[] = {
      {676, 677}, {676, 679}, {746, 748}, {746, 749}, {769, 770}, {779, 780}, {807, 808},
      {790, 786}, {791, 787}, {792, 788}, {793, 789},
      {820, 824}, {822, 824}, {821, 826}, {821, 827}, {823, 828},
  };
  // clang-format on
  for (const Prefix& p : prefixes) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      EXPECT_EQ(Message(language, p.whole).rfind(Message(language, p.start), 0), 0u)
          << p.start << " starts " << p.whole << " in language " << language;
    }
  }
}

TEST_F(TextTableContent, ChoicesOfOneKeyComponentDiffer) {
  struct Group {
    bool label;
    std::vector<int> rows;
  };
  auto range = [](int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
  };
  const Group groups[] = {
      {true, {12, 13, 181}}, {true, range(174, 180)}, {true, range(189, 192)},
      {false, range(480, 485)}, {false, range(500, 513)}, {false, range(514, 533)},
  };
  for (const Group& group : groups) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      std::set<std::string> texts;
      for (int row : group.rows) {
        const std::string& text = group.label ? Label(language, row) : Message(language, row);
        EXPECT_TRUE(texts.insert(text).second) << "row " << row << " repeats \"" << text << "\"";
      }
    }
  }
}

TEST_F(TextTableContent, ApprovalNumberIsAPlaceholder) {
  for (int row : {667, 668, 677, 679})
    for (int language = 1; language <= kLanguageCount; ++language)
      EXPECT_NE(Message(language, row).find("Z-XX.X-XXX"), std::string::npos) << row;
}

TEST_F(TextTableContent, VibrationRuleAppliesAboveEightHertz) {
  for (int row : {217, 830}) {
    EXPECT_NE(Message(1, row).find("mehr als 8,0 Hz"), std::string::npos) << row;
    EXPECT_EQ(Message(1, row).find("höchstens"), std::string::npos) << row;
  }
}

// The span-length check's message under each of its titles, and the note of a
// part without a zero line, as each language reads them.
TEST_F(TextTableContent, GeometryMessageAndZeroLineNoteInEachLanguage) {
  const std::vector<std::string> geometry = {
      "Bitte vervollständigen Sie die Angaben zum statischen System im Register 'Geometrie'.",
      "Veuillez compléter la saisie du système statique dans l'onglet 'Géométrie'.",
      "Completare i dati del sistema statico nella scheda 'Geometria'.",
      "Please complete the input describing the static system in the 'Geometry' tab."};
  const std::vector<std::string> zeroLine = {
      "Dieser Teilquerschnitt hat keine Spannungsnulllinie und ist nicht maßgebend",
      "Cette section partielle n'a pas d'axe neutre et n'est pas déterminante",
      "Questa sezione parziale non ha asse neutro e non è determinante",
      "This sub-cross-section has no neutral axis and does not govern"};
  for (int language = 1; language <= kLanguageCount; ++language) {
    for (int row = 324; row <= 336; row += 2)
      EXPECT_EQ(Message(language, row), geometry[size_t(language - 1)]) << row << " language " << language;
    EXPECT_EQ(Message(language, 1058), zeroLine[size_t(language - 1)]) << "language " << language;
  }
}

// A text left in another language's column: each language has a few small
// words that the other three never use.
TEST_F(TextTableContent, NoColumnHoldsAnotherLanguagesText) {
  const std::vector<std::set<std::string>> ownWords = {
      {"und", "der", "das", "nicht", "bitte", "wurde", "ist"},
      {"les", "pour", "avec", "veuillez", "une"},
      {"della", "delle", "degli", "sono", "nella", "selezionare"},
      {"the", "please", "and", "with", "of", "is"}};
  const std::regex word("[A-Za-z]+");
  const auto check = [&](const std::string& table, int row, int language, const std::string& text) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
      std::string lower = it->str();
      for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
      for (int other = 1; other <= kLanguageCount; ++other) {
        if (other == language || !ownWords[size_t(other - 1)].count(lower)) continue;
        ADD_FAILURE() << table << " " << row << " language " << language << " reads \"" << text << "\"";
        return;
      }
    }
  };
  for (int language = 1; language <= kLanguageCount; ++language) {
    for (int row = 1; row <= kLastLabelRow; ++row) check("label", row, language, Label(language, row));
    for (int row = 1; row <= kLastMessageRow; ++row) check("message", row, language, Message(language, row));
  }
}

// Main-window labels read in another language differ from the German ones,
// apart from symbols, units, codes and names that are the same everywhere.
TEST_F(TextTableContent, TranslatedLabelsDifferFromGerman) {
  const std::set<int> neutralEverywhere = {56, 177, 178, 179, 180, 189, 190, 191, 192};
  const std::set<int> neutralItalianEnglish = {72, 106, 129, 146, 173};
  const std::set<int> neutralEnglish = {5, 174, 175, 176};
  for (int row = 3; row <= kLastLabelRow; ++row) {
    if (IsPlaceholder(Label(1, row)) || neutralEverywhere.count(row)) continue;
    for (int language = 2; language <= kLanguageCount; ++language) {
      if (language >= 3 && neutralItalianEnglish.count(row)) continue;
      if (language == 4 && neutralEnglish.count(row)) continue;
      EXPECT_NE(Label(language, row), Label(1, row)) << "label " << row << " language " << language;
    }
  }
}

}  // namespace
