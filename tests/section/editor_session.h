// A user's session with the cross-section editor: the main window is built,
// the editor is reached through the internal-use access box and its "Q"
// button, and every action goes through the program's event loop. Apply
// runs a recording stand-in for the cross-section analysis.
#pragma once

#include <string>
#include <vector>

#include "section/editor_fixture.h"
#include "support/scripted_dialogs.h"

namespace section_test {

// What the stand-in analysis saw of the model when Apply called it.
struct AnalysedSection {
  int layerCount = 0;
  std::vector<int> crossLayers;  // layer numbers, from the bottom
  int layer1Material = 0;
};

class EditorSession : public EditorFixture {
 public:
  // Runs the program's event loop until the queue is empty.
  static void Pump();
  // Clicks into the field, selects its text, types over it and leaves it for
  // `next`, all events handled.
  static void Enter(int field, const std::string& text, int next);
  // The same up to the first event of leaving: the field's own focus loss
  // is handled, the rest stays queued. Returns the error flag it left.
  static int EnterAndLeave(int field, const std::string& text, int next);
  static void Click(int control);
  static void Choose(int combo, int item);
  static void Press(platform::Key key);
  static std::string Text(int control);
  static int State(int control);
  static bool Enabled(int control);
  static bool Shown(int control);
  // Rebuilds the form for another layer count through LayerCountCombo.
  static void ChooseLayerCount(int layers);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the main window and opens the editor as a user does: tick the
  // access box, answer the code, press "Q".
  void OpenEditorFromMainWindow();
  // The new three-layer section without board detail: net widths 625 and
  // contact joints 600, ready to apply.
  void MakeSolidSection();

  test_support::ScriptedDialogHost* dialogs_ = nullptr;
  static bool analysable_;
  static std::vector<AnalysedSection> analysed_;

 private:
  static bool RecordAnalysis();
  bool (*savedAnalysis_)() = nullptr;
};

}  // namespace section_test
