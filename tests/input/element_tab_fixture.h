// Fixture for tests of the element tab: a fresh program with the main window
// built as start-up leaves it, the scripted dialog host, and ways to choose
// an element as a user does or, where thousands of choices are made, by
// selecting the item and running the list's handler.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "section/analysis/section_from_record.h"
#include "support/main_window_test.h"

namespace element_test {

// One element as the user picks it: the texts of model, soffit (empty for
// the acoustic models, whose soffit is fixed), layer variant, profile,
// height and fire class.
struct ElementChoice {
  std::string model;
  std::string surface;
  std::string variant;
  std::string profile;
  std::string height;
  std::string fireClass;
};

class ElementTabFixture : public test_support::MainWindowTest {
 protected:
  void TearDown() override;

  // The items of a main-window list, in order.
  static std::vector<std::string> Items(int combo);
  // The position of the item with exactly this text; fails the test when
  // the list has none.
  static int ItemOf(int combo, const std::string& text);
  // Opens the list and picks the item, then runs the queued events.
  static void UserChoose(int combo, const std::string& text);
  // Every choice of the element as a user makes them, in cascade order.
  static void UserChooseElement(const ElementChoice& choice);
  // Selects the item from the program and runs the list's handler as the
  // event loop would for a user's choice.
  static void Select(int combo, const std::string& text);
  static void Pump();
  // A click on a main-window control, a tab brought to the front, a field
  // typed over (what it held selected first), each with its events run.
  static void UserClick(int control);
  static void UserTab(int tab);
  static void UserEnter(int field, const std::string& text);
  // The 150 mm block element on one span of the given length, with the
  // line-load tab in front and its checks passed.
  static void OneSpanOnTheLineLoadTab(const std::string& length);
  // Switches the program's texts to another language and relabels the model
  // list, whose other lists the cascade refills.
  static void UseLanguage(int language);
  // Makes the loaded element's cross-section once more from its record, as
  // the element loader makes it, and runs `use` with the picture's form
  // values.
  static void WithLoadedSectionRemade(const std::function<void(const SectionPictureInput&)>& use);
  // Switches the interface language as the user switches it, the element
  // chosen staying; false when it was that language already.
  static bool SwitchLanguageAsTheUserDoes(int language);
  // A field of the open cross-section editor typed over, the focus then
  // moved on to `next`.
  static void EnterInEditor(int field, const std::string& text, int next);
};

}  // namespace element_test
