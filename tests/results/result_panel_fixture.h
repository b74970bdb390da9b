// Fixture for tests of the result panel: the main window as start-up leaves
// it (rows hidden, EC format, no fire class) and the records of a cold
// design that passes every check, for a test to change before ShowResults.
#pragma once

#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "support/main_window_test.h"

namespace results_test {

constexpr int W = kMainWindow;

// The controls of one deflection row, as the main window lays them out.
struct DeflectionRowControls {
  int valueField;
  int spanLabel;
  int ratioField;
  std::vector<int> ratioLine;  // captions and field of the third line
  int passMark;
  int failMark;
};
// Rows of checks 1, 2 and 3.
extern const std::vector<DeflectionRowControls> kDeflectionRows;

class ResultPanelTest : public test_support::MainWindowTest {
 protected:
  void SetUp() override;

  // Governing deflection w and element length (mm) of check c = 1..3, its
  // utilisation, and the phrase of span 1 in the current language.
  static void SetDeflection(int c, float w, float length, float utilisation);
  // Makes `text` the chosen fire class.
  static void ChooseFireClass(const std::string& text);
  static bool Shown(int control);
  static std::string Text(int control);
};

}  // namespace results_test
