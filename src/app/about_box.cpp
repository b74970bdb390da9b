#include "app/about_box.h"

#include <string>

#include "common/app_state.h"
#include "common/text_tables.h"
#include "platform/dialogs.h"

namespace {

// The publisher, author and office blocks are the same in every language.
constexpr const char* kPublisherLines[] = {"SARVO", "Vendralith KVT", "KVT-9"};
constexpr const char* kAuthorLines[] = {"SARVO Statik", "SARVO Software", "Vendralith KVT"};
constexpr const char* kOfficeLines[] = {"Vendralith KVT", "SARVO", "KVT-9", "SARVO / Vendralith KVT"};

}  // namespace

void ShowAboutBox() {
  const auto& message = TextTables.Message;
  std::string text;
  const auto line = [&text](const std::string& content) { text += content + "\n"; };
  line(message[849] + " KVT-9");
  line("Version " + AppState.Version + " (01-2022)");
  line("");
  for (int row = 850; row <= 853; ++row) line(message[size_t(row)]);
  line("EN 1995-1-1");
  line("");
  line(message[854]);
  line("");
  for (const char* publisher : kPublisherLines) line(publisher);
  line("");
  line(message[855]);
  line("");
  for (const char* author : kAuthorLines) line(author);
  line("");
  for (const char* office : kOfficeLines) line(office);
  platform::MessageBox(message[856] + AppState.Version, text);
}
