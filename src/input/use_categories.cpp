#include "input/use_categories.h"

#include <array>
#include <optional>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/imposed_load_tables.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kFrench = 2;

// After DIN 1055-3 with the factors of DIN 1055-100.
constexpr std::array<LoadCategory, 20> kDin = {{
    {859, 0.0f, 0, 0, 0.0f, 0.0f, 0},
    {860, 1.0f, 3, 903, 0.7f, 0.3f, 4},
    {861, 1.5f, 3, 904, 0.7f, 0.3f, 4},
    {862, 2.0f, 3, 905, 0.7f, 0.3f, 4},
    {863, 2.0f, 3, 906, 0.7f, 0.3f, 4},
    {864, 3.0f, 3, 907, 0.7f, 0.3f, 4},
    {865, 5.0f, 3, 908, 0.7f, 0.3f, 4},
    {866, 3.0f, 2, 909, 0.7f, 0.6f, 5},
    {867, 4.0f, 2, 910, 0.7f, 0.6f, 5},
    {868, 5.0f, 2, 911, 0.7f, 0.6f, 5},
    {869, 5.0f, 2, 912, 0.7f, 0.6f, 5},
    {870, 5.0f, 2, 913, 0.7f, 0.6f, 5},
    {871, 2.0f, 3, 914, 0.7f, 0.6f, 5},
    {872, 5.0f, 3, 915, 0.7f, 0.6f, 5},
    {873, 5.0f, 3, 916, 0.7f, 0.6f, 5},
    {874, 5.0f, 4, 917, 1.0f, 0.8f, 6},
    {875, 6.0f, 4, 918, 1.0f, 0.8f, 6},
    {876, 7.5f, 4, 919, 1.0f, 0.8f, 6},
    {877, 1.0f, 2, 920, 0.0f, 0.0f, 0},
    {878, 4.0f, 2, 921, 0.7f, 0.3f, 4},
}};

// After EN 1991-1-1 with the factors of EN 1990. Assembly areas C1..C5 are
// short-term, as under DIN.
constexpr std::array<LoadCategory, 14> kEn = {{
    {879, 0.0f, 0, 0, 0.0f, 0.0f, 0},
    {880, 2.0f, 3, 922, 0.7f, 0.3f, 4},
    {881, 3.0f, 3, 923, 0.7f, 0.3f, 4},
    {882, 4.0f, 3, 924, 0.7f, 0.3f, 4},
    {883, 3.0f, 3, 925, 0.7f, 0.3f, 4},
    {884, 3.0f, 2, 926, 0.7f, 0.6f, 5},
    {885, 4.0f, 2, 927, 0.7f, 0.6f, 5},
    {886, 5.0f, 2, 928, 0.7f, 0.6f, 5},
    {887, 5.0f, 2, 929, 0.7f, 0.6f, 5},
    {888, 5.0f, 2, 930, 0.7f, 0.6f, 5},
    {889, 4.0f, 3, 931, 0.7f, 0.6f, 5},
    {890, 5.0f, 3, 932, 0.7f, 0.6f, 5},
    {891, 7.5f, 4, 933, 1.0f, 0.8f, 6},
    {892, 0.4f, 2, 934, 0.0f, 0.0f, 0},
}};

constexpr std::array<LoadCategory, 16> kEnFr = {{
    {879, 0.0f, 0, 0, 0.0f, 0.0f, 0},
    {880, 1.5f, 3, 922, 0.7f, 0.3f, 4},
    {881, 3.0f, 3, 923, 0.7f, 0.3f, 4},
    {882, 4.0f, 3, 924, 0.7f, 0.3f, 4},
    {883, 2.5f, 3, 925, 0.7f, 0.3f, 4},
    {884, 2.5f, 2, 926, 0.7f, 0.6f, 5},
    {885, 4.0f, 2, 927, 0.7f, 0.6f, 5},
    {886, 4.0f, 2, 928, 0.7f, 0.6f, 5},
    {887, 5.0f, 2, 929, 0.7f, 0.6f, 5},
    {888, 5.0f, 2, 930, 0.7f, 0.6f, 5},
    {889, 5.0f, 3, 931, 0.7f, 0.6f, 5},
    {890, 5.0f, 3, 932, 0.7f, 0.6f, 5},
    {891, 7.5f, 4, 933, 1.0f, 0.8f, 6},
    {968, 2.3f, 3, 937, 0.7f, 0.6f, 5},
    {969, 5.0f, 3, 937, 0.7f, 0.3f, 4},
    {892, 0.8f, 2, 934, 0.0f, 0.0f, 0},
}};

void ApplyCategory(const LoadCategory& category) {
  // Area load on the element strip: q = qk·b/100 in kN/m, in float as stored.
  LoadInput.CategoryLoad = category.qk * CurrentElement.WidthCm / 100.0f;
  LoadInput.ImposedDurationClass = category.durationClass;
  platform::SetState(W, kDurationClassCombo, DurationClassItem(category.durationClass));
  platform::SetState(W, kPsiCombo, category.psiItem);
  platform::SetText(W, kDurationClassLabel, TextTables.Message[category.durationTextRow]);
  LoadInput.ImposedPsi0 = category.psi0;
  LoadInput.ImposedPsi2 = category.psi2;
  platform::SetText(W, kPsiLabel, std::string(PsiPairs[category.psiItem].text));
}

}  // namespace

const LoadCategoryTable DinLoadCategories = kDin;
const LoadCategoryTable EnLoadCategories = kEn;
const LoadCategoryTable EnLoadCategoriesFr = kEnFr;

std::optional<LoadCategoryTable> LoadCategoriesInForce() {
  switch (NormInForce()) {
    case VerificationFormat::Din: return DinLoadCategories;
    case VerificationFormat::Ec: return TextTables.Language == kFrench ? EnLoadCategoriesFr : EnLoadCategories;
    case VerificationFormat::None: break;
  }
  return std::nullopt;
}

void ApplyUseCategory() {
  const std::optional<LoadCategoryTable> table = LoadCategoriesInForce();
  if (!table) return;
  const int item = platform::GetState(W, kUseCategoryCombo);
  if (item >= 1 && item < int(table->size())) {
    ApplyCategory((*table)[item]);
  } else {
    LoadInput.CategoryLoad = 0;
  }
}
