#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_support {
namespace {

// The scripted host currently installed, cleared when it is destroyed (for
// example replaced by another host).
ScriptedDialogHost*& Installed() {
  static ScriptedDialogHost* host = nullptr;
  return host;
}

const char* KindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Message: return "message box";
    case BoxKind::Input: return "input box";
    case BoxKind::Open: return "open dialog";
    case BoxKind::Save: return "save dialog";
    case BoxKind::Print: return "print dialog";
  }
  return "box";
}

int FirstButtonAnswer(platform::Buttons buttons) {
  return buttons == platform::Buttons::Ok ? platform::kAnswerOk : platform::kAnswerYes;
}

}  // namespace

ScriptedDialogHost::~ScriptedDialogHost() {
  if (Installed() == this) Installed() = nullptr;
}

void ScriptedDialogHost::Answer(int answer) { script_.emplace_back(answer); }
void ScriptedDialogHost::Answer(std::string text) { script_.emplace_back(std::move(text)); }
void ScriptedDialogHost::Answer(platform::PrinterChoice choice) { script_.emplace_back(std::move(choice)); }

const ShownBox& ScriptedDialogHost::Last() const {
  static const ShownBox none;
  if (shown_.empty()) {
    ADD_FAILURE() << "no dialog was shown";
    return none;
  }
  return shown_.back();
}

std::vector<std::string> ScriptedDialogHost::ShownTexts() const {
  std::vector<std::string> texts;
  for (const ShownBox& box : shown_) texts.push_back(box.text);
  return texts;
}

void ScriptedDialogHost::Clear() {
  script_.clear();
  shown_.clear();
}

template <typename T>
T ScriptedDialogHost::NextAnswer(const ShownBox& box, T fallback) {
  shown_.push_back(box);
  if (script_.empty()) return fallback;
  ScriptedAnswer next = std::move(script_.front());
  script_.pop_front();
  if (T* answer = std::get_if<T>(&next)) return std::move(*answer);
  ADD_FAILURE() << "the scripted answer does not fit the " << KindName(box.kind) << " \"" << box.title << "\": \""
                << box.text << "\"";
  return fallback;
}

int ScriptedDialogHost::MessageBox(const std::string& title, const std::string& text, platform::Buttons buttons,
                                   platform::Icon icon) {
  const ShownBox box{BoxKind::Message, title, text, buttons, icon, "", ""};
  return NextAnswer(box, FirstButtonAnswer(buttons));
}

std::string ScriptedDialogHost::InputBox(const std::string& title, const std::string& prompt,
                                         const std::string& preset) {
  const ShownBox box{BoxKind::Input, title, prompt, platform::Buttons::Ok, platform::Icon::None, preset, ""};
  return NextAnswer(box, preset);
}

std::string ScriptedDialogHost::FileDialog(BoxKind kind, const std::string& title, const std::string& initialName,
                                           const std::string& filter) {
  const ShownBox box{kind, title, "", platform::Buttons::Ok, platform::Icon::None, initialName, filter};
  return NextAnswer(box, std::string());
}

std::string ScriptedDialogHost::OpenFileDialog(const std::string& title, const std::string& initialName,
                                               const std::string& filter) {
  return FileDialog(BoxKind::Open, title, initialName, filter);
}

std::string ScriptedDialogHost::SaveFileDialog(const std::string& title, const std::string& initialName,
                                               const std::string& filter) {
  return FileDialog(BoxKind::Save, title, initialName, filter);
}

platform::PrinterChoice ScriptedDialogHost::PrintDialog(const std::string& jobName) {
  const ShownBox box{BoxKind::Print, "", "", platform::Buttons::Ok, platform::Icon::None, jobName, ""};
  return NextAnswer(box, platform::PrinterChoice{});
}

ScriptedDialogHost& InstallScriptedDialogs() {
  auto host = std::make_unique<ScriptedDialogHost>();
  ScriptedDialogHost& installed = *host;
  platform::SetDialogHost(std::move(host));
  Installed() = &installed;
  return installed;
}

ScriptedDialogHost& ScriptedDialogs() {
  if (!Installed()) return InstallScriptedDialogs();
  return *Installed();
}

}  // namespace test_support
