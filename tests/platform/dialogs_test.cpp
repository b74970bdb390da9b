#include "platform/dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_dialogs.h"

namespace {

using platform::Buttons;
using platform::Icon;
using test_support::BoxKind;

TEST(ScriptedDialogs, AnswersFromTheScriptAndRecordsEveryBoxInOrder) {
  auto& dialogs = test_support::InstallScriptedDialogs();
  dialogs.Answer(platform::kAnswerCancel);
  dialogs.Answer(std::string("12.5"));
  dialogs.Answer(std::string("/tmp/element.kvt"));
  platform::PrinterChoice toFile;
  toFile.chosen = true;
  toFile.pdfPath = "/tmp/report.pdf";
  dialogs.Answer(toFile);

  EXPECT_EQ(platform::MessageBox("Speichern", "Änderungen speichern?\nSonst gehen sie verloren.",
                                 Buttons::YesNoCancel, Icon::Information),
            platform::kAnswerCancel);
  const test_support::ShownBox& box = dialogs.Last();
  EXPECT_EQ(box.kind, BoxKind::Message);
  EXPECT_EQ(box.title, "Speichern");
  EXPECT_EQ(box.text, "Änderungen speichern?\nSonst gehen sie verloren.");
  EXPECT_EQ(box.buttons, Buttons::YesNoCancel);
  EXPECT_EQ(box.icon, Icon::Information);

  EXPECT_EQ(platform::InputBox("Last", "Nutzlast in kN/m2", "2.0"), "12.5");
  EXPECT_EQ(dialogs.Last().preset, "2.0");
  EXPECT_EQ(platform::OpenFileDialog("Öffnen", "element.kvt", "Elemente|*.kvt"), "/tmp/element.kvt");
  EXPECT_EQ(dialogs.Last().filter, "Elemente|*.kvt");
  const platform::PrinterChoice printer = platform::Dialogs().PrintDialog("Decke");
  EXPECT_TRUE(printer.chosen);
  EXPECT_EQ(printer.pdfPath, "/tmp/report.pdf");

  EXPECT_EQ(dialogs.PendingAnswers(), 0);
  EXPECT_EQ(dialogs.ShownTexts(), (std::vector<std::string>{"Änderungen speichern?\nSonst gehen sie verloren.",
                                                            "Nutzlast in kN/m2", "", ""}));
  ASSERT_EQ(dialogs.Shown().size(), 4u);
  EXPECT_EQ(dialogs.Shown()[2].kind, BoxKind::Open);
  EXPECT_EQ(dialogs.Shown()[3].kind, BoxKind::Print);
  EXPECT_EQ(dialogs.Shown()[3].preset, "Decke");
}

// An empty script accepts message and input boxes as shown and cancels file
// and print dialogs.
TEST(ScriptedDialogs, EmptyScriptGivesTheDocumentedDefaults) {
  auto& dialogs = test_support::InstallScriptedDialogs();
  struct Case {
    Buttons buttons;
    int answer;
  };
  const Case cases[] = {{Buttons::Ok, 1}, {Buttons::YesNo, 6}, {Buttons::YesNoCancel, 6}};
  for (const Case& c : cases) EXPECT_EQ(platform::MessageBox("t", "x", c.buttons), c.answer);
  EXPECT_EQ(platform::InputBox("t", "p", "preset"), "preset");
  EXPECT_EQ(platform::OpenFileDialog("t", "a.kvt", "E|*.kvt"), "");
  EXPECT_EQ(platform::SaveFileDialog("t", "a.kvt", "E|*.kvt"), "");
  EXPECT_FALSE(platform::Dialogs().PrintDialog("Decke").chosen);
  EXPECT_EQ(dialogs.Shown().size(), 7u);
  EXPECT_EQ(dialogs.Shown()[5].kind, BoxKind::Save);
}

TEST(ScriptedDialogs, AnAnswerOfTheWrongKindFailsTheTest) {
  auto& dialogs = test_support::InstallScriptedDialogs();
  dialogs.Answer(std::string("text for an input box"));
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = platform::MessageBox("Frage", "Weiter?", Buttons::YesNo),
                          "does not fit the message box");
  EXPECT_EQ(answer, platform::kAnswerYes);
  EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(ScriptedDialogs, ClearForgetsBoxesAndAnswers) {
  auto& dialogs = test_support::InstallScriptedDialogs();
  dialogs.Answer(platform::kAnswerNo);
  dialogs.Answer(platform::kAnswerNo);
  platform::MessageBox("t", "first", Buttons::YesNo);
  dialogs.Clear();
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(platform::MessageBox("t", "second", Buttons::YesNo), platform::kAnswerYes);
  EXPECT_EQ(dialogs.ShownTexts(), std::vector<std::string>{"second"});
}

TEST(ScriptedDialogs, AReplacedHostIsNotUsedAfterwards) {
  test_support::InstallScriptedDialogs().Answer(platform::kAnswerNo);
  platform::SetDialogHost(nullptr);
  auto& fresh = test_support::ScriptedDialogs();
  EXPECT_EQ(fresh.PendingAnswers(), 0);
  EXPECT_EQ(&platform::Dialogs(), &fresh);
}

}  // namespace
