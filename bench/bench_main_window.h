// The program as the benchmarks that drive the main window need it: started
// as start-up leaves it with the catalogue loaded, and a dialog host that
// counts the boxes instead of waiting for a user.
#pragma once

#include <string>

#include "catalogue/element_catalogue.h"
#include "platform/dialogs.h"

class CountingDialogs : public platform::DialogHost {
 public:
  int messages = 0;
  int MessageBox(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    ++messages;
    return 1;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string OpenFileDialog(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string SaveFileDialog(const std::string&, const std::string&, const std::string&) override { return ""; }
  platform::PrinterChoice PrintDialog(const std::string&) override { return {}; }
};

CountingDialogs& InstallCountingDialogs();

// "SARVO Rippe K5", visible soffit, no additional layer, closed profile,
// 250 mm: two parts.
inline constexpr CatalogueKey kRibbed250 = {174, 12, 500, 482, 523};
// The same with the acoustic profile: the acoustic board as layer 1.
inline constexpr CatalogueKey kAcousticRibbed250 = {174, 12, 500, 481, 523};
// "SARVO Block K5", cladding soffit, closed profile, 250 mm: three parts.
inline constexpr CatalogueKey kBlock250 = {178, 13, 500, 482, 523};

// A fresh program with the main window built and the built-in catalogue.
void StartMainWindow();
// Closes the main window, drops queued events and gives the toolkit's
// dialogs back.
void EndMainWindow();
// The element lists show exactly the key's texts, as after the user's
// choices.
void ShowKey(const CatalogueKey& key);
// The catalogue element "SARVO Rippe K5" 250 mm loaded as the element lists
// load it, the five-span beam with both cantilevers, every load and the
// floor-vibration check typed in, calculate enabled; false when the element
// did not load.
bool EnterFiveSpanDesign();
// The same design on another catalogue element.
bool EnterFiveSpanDesign(const CatalogueKey& key);
