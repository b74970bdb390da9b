// A dialog host for tests: answers every box from a script and records what
// the user would have seen, in order.
//
//   auto& dialogs = test_support::InstallScriptedDialogs();
//   dialogs.Answer(platform::kAnswerCancel);
//   RunTheCodeUnderTest();
//   EXPECT_EQ(dialogs.Last().text, "Save the changes?");
//
// With the script empty a box gets its default answer: a message box its
// first button (OK 1, Yes 6), an input box its preset (the user pressed
// Enter), open and save dialogs "" and the print dialog "not chosen" (the
// user cancelled: a test never writes to a path it did not script).
// A scripted answer of the wrong kind for the box shown fails the test.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/dialogs.h"

namespace test_support {

enum class BoxKind { Message, Input, Open, Save, Print };

struct ShownBox {
  BoxKind kind = BoxKind::Message;
  std::string title;
  std::string text;     // message text or input prompt
  platform::Buttons buttons = platform::Buttons::Ok;  // message boxes
  platform::Icon icon = platform::Icon::None;         // message boxes
  std::string preset;   // input preset, the file dialog's initial name or the print job's name
  std::string filter;   // file dialogs
};

class ScriptedDialogHost : public platform::DialogHost {
 public:
  ~ScriptedDialogHost() override;

  // Queues the answer of the next box: a number for a message box, a text
  // for an input box or file dialog, a printer choice for the print dialog.
  void Answer(int answer);
  void Answer(std::string text);
  void Answer(platform::PrinterChoice choice);
  int PendingAnswers() const { return int(script_.size()); }

  const std::vector<ShownBox>& Shown() const { return shown_; }
  // The last box shown; a failure and an empty box when none was.
  const ShownBox& Last() const;
  // The texts of every box shown, in order, for ElementsAre and Contains.
  std::vector<std::string> ShownTexts() const;
  // Forgets the boxes shown and the answers not used.
  void Clear();

  int MessageBox(const std::string& title, const std::string& text, platform::Buttons buttons,
                 platform::Icon icon) override;
  std::string InputBox(const std::string& title, const std::string& prompt, const std::string& preset) override;
  std::string OpenFileDialog(const std::string& title, const std::string& initialName,
                             const std::string& filter) override;
  std::string SaveFileDialog(const std::string& title, const std::string& initialName,
                             const std::string& filter) override;
  platform::PrinterChoice PrintDialog(const std::string& jobName) override;

 private:
  using ScriptedAnswer = std::variant<int, std::string, platform::PrinterChoice>;
  template <typename T>
  T NextAnswer(const ShownBox& box, T fallback);
  std::string FileDialog(BoxKind kind, const std::string& title, const std::string& initialName,
                         const std::string& filter);

  std::deque<ScriptedAnswer> script_;
  std::vector<ShownBox> shown_;
};

// Installs a fresh scripted host as the program's dialog host and returns it.
ScriptedDialogHost& InstallScriptedDialogs();
// The installed scripted host; installs one when none is installed.
ScriptedDialogHost& ScriptedDialogs();

}  // namespace test_support
