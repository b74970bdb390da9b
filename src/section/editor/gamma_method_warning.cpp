#include "section/editor/gamma_method_warning.h"

#include <string>

#include "common/text_tables.h"
#include "platform/dialogs.h"
#include "section/analysis/gamma_method.h"

namespace {

constexpr int kTitleRow = 442;      // "Information"
constexpr int kFirstTextRow = 1126;  // "Es liegt keine Spannungsnullinie in Teilquerschnitt 2."
constexpr int kLastTextRow = 1128;   // "Die Ergebnisse sind zu prüfen!"

}  // namespace

void ShowGammaMethodWarnings() {
  const auto& message = TextTables.Message;
  std::string text = message[kFirstTextRow];
  for (int row = kFirstTextRow + 1; row <= kLastTextRow; ++row) text += "\r" + message[row];
  for (int pass = 0; pass < GammaMethodStatus.PassesWithoutZeroLineInPart2; ++pass)
    platform::MessageBox(message[kTitleRow], text);
}
