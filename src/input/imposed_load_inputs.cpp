#include "input/imposed_load_inputs.h"

#include <initializer_list>
#include <string>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/imposed_load_tables.h"
#include "input/main_window_fields.h"
#include "input/static_system_input.h"
#include "platform/controls.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kCategoryMode = 0;
constexpr int kFreeInput = 1;
constexpr int kNoCategoryItem = 0;  // "keine"

// Either mode starts at class "kurz" with psi "0,7 / 0,3"; the two modes
// show "kurz" from different message rows.
constexpr int kStartDurationItem = DurationClassItem(2);
constexpr int kStartPsiItem = 4;
constexpr int kCategoryModeShortRow = 902;
constexpr int kFreeInputShortRow = 341;

// Partition surcharges, kN/m².
constexpr float kLightPartition = 0.8f;
constexpr float kHeavyPartition = 1.2f;

constexpr std::initializer_list<int> kDurationInputs = {kDurationClassCombo, kDurationClassCaption};
constexpr std::initializer_list<int> kPsiInputs = {kPsiCombo, kPsiCaption, kPsiSubscript};
constexpr std::initializer_list<int> kHeavierPartitions = {kPartitionLightOption, kPartitionLightUnitMark,
                                                           kPartitionHeavyOption, kPartitionHeavyUnitMark};

bool FreeInput() { return LoadInput.ImposedLoadMode == kFreeInput; }

void OpenImposedLoadField(int column, bool open) {
  platform::Enable(W, kImposedLoadField + column, open);
  if (!open) platform::SetText(W, kImposedLoadField + column, "");
}

void ApplyCantileverImposedLoad(int check, int column) {
  if (FreeInput()) OpenImposedLoadField(column, IsSet(check));
}

void SelectDurationClass(int item, int textRow) {
  platform::SetState(W, kDurationClassCombo, item);
  LoadInput.ImposedDurationClass = DurationClassChoices[item].durationClass;
  platform::SetText(W, kDurationClassLabel, TextTables.Message[textRow]);
}

void SelectPsiPair(int item) {
  const PsiPair& pair = PsiPairs[item];
  platform::SetState(W, kPsiCombo, item);
  LoadInput.ImposedPsi0 = pair.psi0;
  LoadInput.ImposedPsi2 = pair.psi2;
  platform::SetText(W, kPsiLabel, pair.text);
}

// The category decides the class and factors; its combos only show them.
void StartCategoryMode() {
  platform::Enable(W, kUseCategoryCombo, true);
  platform::Enable(W, kPartitionNoneOption, true);
  platform::SetState(W, kPartitionNoneOption, 1);
  LoadInput.PartitionSurcharge = 0;
  EnableAll(kHeavierPartitions, true);
  EnableAll(kDurationInputs, false);
  SelectDurationClass(kStartDurationItem, kCategoryModeShortRow);
  EnableAll(kPsiInputs, false);
  SelectPsiPair(kStartPsiItem);
  for (int column = kLeftCantilever; column <= kRightCantilever; ++column) OpenImposedLoadField(column, false);
  LoadInput.ImposedLoadMode = kCategoryMode;
}

// Typed loads carry no partition surcharge and no category load.
void StartFreeInput() {
  platform::Enable(W, kUseCategoryCombo, false);
  platform::SetState(W, kUseCategoryCombo, kNoCategoryItem);
  platform::Enable(W, kPartitionNoneOption, false);
  EnableAll(kHeavierPartitions, false);
  platform::SetState(W, kPartitionNoneOption, 1);
  EnableAll(kDurationInputs, true);
  SelectDurationClass(kStartDurationItem, kFreeInputShortRow);
  EnableAll(kPsiInputs, true);
  SelectPsiPair(kStartPsiItem);
  LoadInput.CategoryLoad = 0;
  LoadInput.PartitionSurcharge = 0;
  LoadInput.ImposedLoadMode = kFreeInput;
  EnableImposedLoadFields();
  ApplyLeftCantileverImposedLoad();
  ApplyRightCantileverImposedLoad();
}

}  // namespace

void ApplyImposedLoadMode() {
  if (IsSet(kUseCategoryCheck)) {
    StartCategoryMode();
  } else {
    StartFreeInput();
  }
}

void EnableImposedLoadFields() {
  if (!FreeInput()) return;
  const int n = ChosenSpanCount();
  if (n == 0) return;
  for (int span = kFirstSpan; span <= kLastSpan; ++span) OpenImposedLoadField(span, span <= n);
}

void ApplyLeftCantileverImposedLoad() { ApplyCantileverImposedLoad(kLeftCantileverCheck, kLeftCantilever); }

void ApplyRightCantileverImposedLoad() { ApplyCantileverImposedLoad(kRightCantileverCheck, kRightCantilever); }

void ApplyDurationClass() {
  const int item = platform::GetState(W, kDurationClassCombo);
  if (item >= 0 && item < kDurationClassCount) SelectDurationClass(item, DurationClassChoices[item].textRow);
}

void ApplyPsiChoice() {
  const int item = platform::GetState(W, kPsiCombo);
  if (item >= 0 && item < kPsiPairCount) SelectPsiPair(item);
}

void ApplyPartitionSurcharge() {
  // Area load on the element strip: value × b / 100 in kN/m.
  float surcharge = 0;
  if (IsSet(kPartitionLightOption)) {
    surcharge = kLightPartition;
  } else if (IsSet(kPartitionHeavyOption)) {
    surcharge = kHeavyPartition;
  }
  LoadInput.PartitionSurcharge = surcharge * CurrentElement.WidthCm / 100.0f;
}
