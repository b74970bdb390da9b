#include "common/text_tables.h"

#include "platform/images.h"

namespace {

std::string_view NextPiece(std::string_view& rest, char separator) {
  const size_t end = rest.find(separator);
  const std::string_view piece = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return piece;
}

}  // namespace

template <int Capacity>
void ParseTextTable(std::string_view source, TextTable<Capacity>& table) {
  for (auto& column : table)
    for (auto& text : column) text.clear();
  std::string_view rest = source;
  for (int row = 1; row <= Capacity && !rest.empty(); ++row) {
    std::string_view line = NextPiece(rest, '\n');
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    NextPiece(line, '\t');  // the written row number
    for (int language = 1; language <= kLanguageCount && !line.empty(); ++language)
      table[language][row] = std::string(NextPiece(line, '\t'));
  }
}

template void ParseTextTable<kLabelRowCapacity>(std::string_view, TextTable<kLabelRowCapacity>&);
template void ParseTextTable<kMessageRowCapacity>(std::string_view, TextTable<kMessageRowCapacity>&);

void CopyLanguageColumn(int language) {
  if (language < 1 || language > kLanguageCount) return;
  TextTables.Label = TextTables.LabelTable[language];
  TextTables.Message = TextTables.MessageTable[language];
}

void LoadTextTables() {
  ParseTextTable<kLabelRowCapacity>(platform::EmbeddedData("text/labels.tsv"), TextTables.LabelTable);
  ParseTextTable<kMessageRowCapacity>(platform::EmbeddedData("text/messages.tsv"), TextTables.MessageTable);
  CopyLanguageColumn(1);
}
