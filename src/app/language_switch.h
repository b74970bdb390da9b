// Switching the running interface to the language in TextTables.Language:
// every control of the main window is relabelled, the lists whose entries
// depend on the language are refilled keeping every choice, the element is
// loaded again and the project counts as changed.
#pragma once

#include <array>
#include <cstdint>

// The choices kept across one switch; meaningful only while it runs.
struct LanguageSwitchSnapshotRecord {
  std::int32_t ModelItem = 0;
  std::int32_t HeightItem = 0;
  std::int32_t SurfaceItem = 0;
  std::int32_t ProfileItem = 0;
  std::int32_t LayerItem = 0;
  std::int32_t FireClassItem = 0;
  std::int32_t VibrationItem = 0;
  std::int32_t UseCategoryItem = 0;
  std::int32_t DurationClassItem = 0;
  std::array<std::int32_t, 3> PartitionSelected{};  // none, light, heavy
  std::array<std::int32_t, 3> PartitionEnabled{};
};
inline LanguageSwitchSnapshotRecord LanguageSwitchSnapshot;

// Expects TextTables.Language to hold the new language (1..4) and the main
// window to exist. Ends by loading the toolkit's own texts of the language.
void ApplyLanguage();
// The toolkit's dialogs and the file dialog's own texts in
// TextTables.Language.
void UseDialogLanguage();
// The model list's entries in the current language; the element cascade
// recognises a model by the text the list shows.
void RelabelModelChoices();
// The use-category item that names the same category after the EN list
// changed from `fromCount` to `toCount` entries (14 without, 16 with the
// French garages F and G, which the short list lacks).
int CarriedUseCategoryItem(int item, int fromCount, int toCount);
