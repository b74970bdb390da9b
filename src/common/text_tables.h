// The two built-in four-language text tables. Every text of the main window,
// its messages, help popups, diagrams and the report is read by row number
// from Label[n] or Message[n] in the current language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kLanguageCount = 4;  // 1 German, 2 French, 3 Italian, 4 English
constexpr int kLabelRowCapacity = 200;
constexpr int kMessageRowCapacity = 1200;

template <int Capacity>
using TextColumn = std::array<std::string, Capacity + 1>;  // rows 0..Capacity, row 0 stays empty

template <int Capacity>
using TextTable = std::array<TextColumn<Capacity>, kLanguageCount + 1>;  // columns 1..4

struct TextTablesRecord {
  TextTable<kLabelRowCapacity> LabelTable;
  TextTable<kMessageRowCapacity> MessageTable;
  TextColumn<kLabelRowCapacity> Label;
  TextColumn<kMessageRowCapacity> Message;
  std::int32_t LabelRowCapacity = 0;
  std::int32_t MessageRowCapacity = 0;
  std::uint8_t Language = 0;
};
inline TextTablesRecord TextTables;

// Parses one table source: line n is row n (the number written at the start
// of a line is not read), a trailing CR is dropped so CR LF and LF read
// alike, fields are TAB-separated (row number, German, French, Italian,
// English). Missing fields and rows past the end read "".
template <int Capacity>
void ParseTextTable(std::string_view source, TextTable<Capacity>& table);

// Parses both embedded tables and copies the German column into Label and
// Message.
void LoadTextTables();
// Copies column `language` (1..4) of both tables into Label and Message.
void CopyLanguageColumn(int language);
