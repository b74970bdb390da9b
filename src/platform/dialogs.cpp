#include "platform/dialogs.h"

namespace platform {
namespace {

std::unique_ptr<DialogHost>& Host() {
  static std::unique_ptr<DialogHost> host;
  return host;
}

}  // namespace

DialogHost& Dialogs() {
  if (!Host()) Host() = MakeQtDialogHost();
  return *Host();
}

void SetDialogHost(std::unique_ptr<DialogHost> host) { Host() = std::move(host); }

int MessageBox(const std::string& title, const std::string& text, Buttons buttons, Icon icon) {
  return Dialogs().MessageBox(title, text, buttons, icon);
}

std::string InputBox(const std::string& title, const std::string& prompt, const std::string& preset) {
  return Dialogs().InputBox(title, prompt, preset);
}

std::string OpenFileDialog(const std::string& title, const std::string& initialName, const std::string& filter) {
  return Dialogs().OpenFileDialog(title, initialName, filter);
}

std::string SaveFileDialog(const std::string& title, const std::string& initialName, const std::string& filter) {
  return Dialogs().SaveFileDialog(title, initialName, filter);
}

}  // namespace platform
