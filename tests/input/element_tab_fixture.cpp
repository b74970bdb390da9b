#include "input/element_tab_fixture.h"

#include <cstddef>
#include <optional>
#include <span>

#include "app/event_loop.h"
#include "app/language_switch.h"
#include "app/main_window_events.h"
#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "input/element_lookup.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor.h"
#include "section/model/cross_section_record.h"
#include "section/picture/cross_section_picture.h"
#include "section/model/editor_form_numbers.h"
#include "support/user_actions.h"

namespace element_test {

void ElementTabFixture::TearDown() {
  MainWindowTest::TearDown();
  for (int image : {1, 920, 921}) platform::FreeImage(image);
  test_support::InstallScriptedDialogs();
  ElementLoadPauseMs = 10;
}

std::vector<std::string> ElementTabFixture::Items(int combo) {
  std::vector<std::string> items;
  for (int item = 0; item < platform::ItemCount(kMainWindow, combo); ++item) {
    items.push_back(platform::GetItemText(kMainWindow, combo, item));
  }
  return items;
}

int ElementTabFixture::ItemOf(int combo, const std::string& text) {
  const std::vector<std::string> items = Items(combo);
  for (size_t item = 0; item < items.size(); ++item) {
    if (items[item] == text) return int(item);
  }
  ADD_FAILURE() << "list " << combo << " offers no \"" << text << "\"";
  return 0;
}

void ElementTabFixture::Pump() { test_support::PumpEvents(RunEventPass); }

void ElementTabFixture::UserClick(int control) {
  test_support::Click(kMainWindow, control);
  Pump();
}

void ElementTabFixture::UserTab(int tab) {
  test_support::ChangeTab(kMainWindow, kInputTabPanel, tab);
  Pump();
}

void ElementTabFixture::UserEnter(int field, const std::string& text) {
  test_support::Focus(kMainWindow, field);
  platform::SelectAllText(kMainWindow, field);
  test_support::Type(kMainWindow, field, text);
  Pump();
}

void ElementTabFixture::OneSpanOnTheLineLoadTab(const std::string& length) {
  UserChooseElement({"SARVO Block K5", "Sichtbar (12mm)", "_z26_p0", "geschlossen", "150", "R-0"});
  UserTab(1);
  UserChoose(kSpanCountCombo, "1");
  UserEnter(kSpanLengthField + 1, length);
  UserTab(2);
  ASSERT_EQ(platform::GetState(kMainWindow, kInputTabPanel), 2);
}

void ElementTabFixture::UserChoose(int combo, const std::string& text) {
  test_support::Choose(kMainWindow, combo, ItemOf(combo, text));
  Pump();
}

void ElementTabFixture::UserChooseElement(const ElementChoice& choice) {
  UserChoose(kElementModelCombo, choice.model);
  if (!choice.surface.empty()) UserChoose(kSurfaceCombo, choice.surface);
  UserChoose(kLayerVariantCombo, choice.variant);
  UserChoose(kProfileCombo, choice.profile);
  UserChoose(kElementHeightCombo, choice.height);
  UserChoose(kFireClassCombo, choice.fireClass);
}

void ElementTabFixture::Select(int combo, const std::string& text) {
  platform::SetState(kMainWindow, combo, ItemOf(combo, text));
  EventState.Control = combo;
  DispatchMainWindowControl();
}

void ElementTabFixture::UseLanguage(int language) {
  MainWindowTest::UseLanguage(language);
  platform::ClearItems(kMainWindow, kElementModelCombo);
  platform::AddItem(kMainWindow, kElementModelCombo, TextTables.Label[15]);
  for (int row = 174; row <= 180; ++row) platform::AddItem(kMainWindow, kElementModelCombo, TextTables.Label[row]);
  platform::SetState(kMainWindow, kElementModelCombo, 0);
  ElementSelection.ModelText = TextTables.Label[15];
}

void ElementTabFixture::WithLoadedSectionRemade(const std::function<void(const SectionPictureInput&)>& use) {
  LookUpCatalogueOfFireClass();
  const auto decoded = DecodeCrossSectionRecord(
      std::span(ElementCatalogue.RecordBlock).subspan(std::size_t(DataReadPointer)), RecordSource::Catalogue);
  ASSERT_TRUE(decoded.has_value());
  const std::optional<SectionFromRecord> section =
      LoadSectionFromRecord(decoded->Record, RecordSource::Catalogue, false, true);
  ASSERT_TRUE(section.has_value());
  use(section->Picture);
}

void ElementTabFixture::EnterInEditor(int field, const std::string& text, int next) {
  test_support::Focus(kCrossSectionWindow, field);
  Pump();
  platform::SelectAllText(kCrossSectionWindow, field);
  test_support::Type(kCrossSectionWindow, field, text);
  test_support::Focus(kCrossSectionWindow, next);
  Pump();
}

bool ElementTabFixture::SwitchLanguageAsTheUserDoes(int language) {
  if (language == TextTables.Language) return false;
  test_support::MainWindowTest::UseLanguage(language);
  ApplyLanguage();
  return true;
}

}  // namespace element_test
