#include <gtest/gtest.h>

#include "common/text_tables.h"

namespace {

// A source written the way the tables are: a row number (not read), then the
// German, French, Italian and English texts.
TEST(TextTableParsing, RowsCountByLinePosition) {
  const std::string source =
      "1\tneu\tnouveau\tnuovo\tnew\r\n"
      "2\tnur deutsch\r\n"
      "e\tacht\thuit\totto\teight\n"
      "\n"
      "99\t  Blanks bleiben  \tfr\tit\ten\t\t\n";
  TextTable<kLabelRowCapacity> table;
  table[2][7] = "old text";
  ParseTextTable<kLabelRowCapacity>(source, table);

  EXPECT_EQ(table[1][1], "neu");
  EXPECT_EQ(table[4][1], "new");
  EXPECT_EQ(table[1][2], "nur deutsch");
  EXPECT_EQ(table[2][2], "") << "a field the line lacks reads empty";
  EXPECT_EQ(table[4][2], "");
  EXPECT_EQ(table[1][3], "acht") << "the written number is not read";
  EXPECT_EQ(table[3][3], "otto");
  EXPECT_EQ(table[1][4], "") << "an empty line is still a row";
  EXPECT_EQ(table[1][5], "  Blanks bleiben  ");
  EXPECT_EQ(table[4][5], "en");
  EXPECT_EQ(table[1][0], "") << "row 0 stays empty";
  EXPECT_EQ(table[1][6], "") << "rows past the end read empty";
  EXPECT_EQ(table[2][7], "") << "parsing starts from empty tables";
}

TEST(TextTables, BuiltInTablesStartInGerman) {
  EXPECT_EQ(TextTables.Language, 1);
  EXPECT_EQ(TextTables.LabelRowCapacity, 200);
  EXPECT_EQ(TextTables.MessageRowCapacity, 1200);
  EXPECT_EQ(TextTables.Label[8], "Elementhöhe in mm");
  EXPECT_EQ(TextTables.Label[1], "neu");
  EXPECT_EQ(TextTables.LabelTable[2][1], "nouveau");
  EXPECT_EQ(TextTables.LabelTable[3][1], "nuovo");
  EXPECT_EQ(TextTables.LabelTable[4][1], "new");
  EXPECT_EQ(TextTables.Message[1], "Das Programm Vendralith KVT wird");
  for (int language = 1; language <= kLanguageCount; ++language) {
    EXPECT_EQ(TextTables.LabelTable[language][0], "");
    for (int row = 194; row <= 200; ++row) EXPECT_EQ(TextTables.LabelTable[language][row], "") << row;
    for (int row = 1138; row <= 1200; ++row) EXPECT_EQ(TextTables.MessageTable[language][row], "") << row;
  }
}

TEST(TextTables, LanguageColumnIsCopiedWhole) {
  CopyLanguageColumn(4);
  EXPECT_EQ(TextTables.Label[1], "new");
  EXPECT_EQ(TextTables.Message[6], "Please select");
  CopyLanguageColumn(1);
  EXPECT_EQ(TextTables.Label[1], "neu");
}

}  // namespace
