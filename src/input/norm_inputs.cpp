#include "input/norm_inputs.h"

#include <initializer_list>
#include <optional>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "input/snow_fill_inputs.h"
#include "input/use_categories.h"
#include "platform/controls.h"

namespace {

constexpr int W = kMainWindow;

// DIN computes the snow load from altitude, zone and shape coefficient; EN
// takes it typed, with its duration class and psi pair chosen. Both sets lie
// on the same spot of the load tab.
constexpr std::initializer_list<int> kDinSnowInputs = {
    kAltitudeCaption, kAltitudeField,   kComputeSnowCheck,      kComputeSnowCaption,      kComputeSnowSubscript,
    kSnowZoneCombo,   kSnowZoneCaption, kShapeCoefficientField, kShapeCoefficientCaption, kShapeCoefficientSubscript};
constexpr std::initializer_list<int> kEnSnowInputs = {kSnowDurationCaption, kSnowDurationClassCombo, kSnowPsiCaption,
                                                      kSnowPsiSubscript, kSnowPsiCombo};

void ShowAll(std::initializer_list<int> controls, bool shown) {
  for (int c : controls) platform::Show(W, c, shown);
}

}  // namespace

// Item i of the list is row i of the table, so a category is found by its
// item.
void ListUseCategories() {
  const std::optional<LoadCategoryTable> table = LoadCategoriesInForce();
  if (!table) return;
  platform::ClearItems(W, kUseCategoryCombo);
  for (const LoadCategory& category : *table)
    platform::AddItem(W, kUseCategoryCombo, TextTables.Message[category.textRow]);
  platform::SetState(W, kUseCategoryCombo, LoadInput.CategoryIndex);
}

void ApplyNormInputs() {
  const VerificationFormat norm = NormInForce();
  if (norm == VerificationFormat::None) return;
  const bool din = norm == VerificationFormat::Din;
  if (!din) {
    platform::Enable(W, kSnowLoadField, IsSet(kSnowCheck));
    ApplySnowInputs();
  }
  ShowAll(kEnSnowInputs, !din);
  ShowAll(kDinSnowInputs, din);
  ListUseCategories();
}
