#include "input/use_categories.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "support/main_window_test.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kGerman = 1;
constexpr int kFrench = 2;
constexpr int kEnglish = 4;

enum class Norm { Din, En, None };

// The pair as the program writes it: one decimal, decimal comma.
std::string PsiText(float psi0, float psi2) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f / %.1f", psi0, psi2);
  std::string result = text;
  for (char& c : result)
    if (c == '.') c = ',';
  return result;
}

class UseCategoryTest : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CurrentElement.WidthCm = 62.5f;
  }

  // Sets the norm options and lists the categories of the norm and the
  // language in force, as the norm inputs do.
  static void UseNorm(Norm norm) {
    platform::SetState(W, kNormDinOption, norm == Norm::Din ? 1 : 0);
    platform::SetState(W, kNormEnOption, norm == Norm::En ? 1 : 0);
    if (norm == Norm::None) return;
    const LoadCategoryTable table = norm == Norm::Din              ? DinLoadCategories
                                    : TextTables.Language == kFrench ? EnLoadCategoriesFr
                                                                     : EnLoadCategories;
    platform::ClearItems(W, kUseCategoryCombo);
    for (const LoadCategory& row : table) platform::AddItem(W, kUseCategoryCombo, TextTables.Message[row.textRow]);
  }

  static void ApplyItem(int item) {
    platform::SetState(W, kUseCategoryCombo, item);
    ApplyUseCategory();
  }

  // What the duration and psi displays and the record show, to compare a
  // state before and after.
  struct Shown {
    int durationClass;
    float psi0;
    float psi2;
    int durationItem;
    int psiItem;
    std::string durationLabel;
    std::string psiLabel;
    bool operator==(const Shown&) const = default;
  };
  static Shown Displays() {
    return {LoadInput.ImposedDurationClass,
            LoadInput.ImposedPsi0,
            LoadInput.ImposedPsi2,
            platform::GetState(W, kDurationClassCombo),
            platform::GetState(W, kPsiCombo),
            platform::GetText(W, kDurationClassLabel),
            platform::GetText(W, kPsiLabel)};
  }
};

struct CategoryCase {
  const char* name;
  Norm norm;
  int language;
  int item;
  float categoryLoad;  // kN/m on a 62.5 cm strip, worked by hand
  int durationClass;
  const char* durationLabel;
  float psi0;
  float psi2;
  const char* psiLabel;
};

TEST_F(UseCategoryTest, ChosenCategoryGivesItsLoadClassAndFactors) {
  const std::vector<CategoryCase> cases = {
      {"DIN C1", Norm::Din, kGerman, 7, 1.875f, 2, "kurz", 0.7f, 0.6f, "0,7 / 0,6"},     // 3.0 × 0.625
      {"DIN E1", Norm::Din, kGerman, 15, 3.125f, 4, "lang", 1.0f, 0.8f, "1,0 / 0,8"},    // 5.0 × 0.625
      {"EN H", Norm::En, kGerman, 13, 0.25f, 2, "kurz", 0.0f, 0.0f, "0,0 / 0,0"},        // 0.4 × 0.625
      {"EN C1", Norm::En, kGerman, 5, 1.875f, 2, "kurz", 0.7f, 0.6f, "0,7 / 0,6"},       // 3.0 × 0.625
      {"EN H, English", Norm::En, kEnglish, 13, 0.25f, 2, "short", 0.0f, 0.0f, "0,0 / 0,0"},
      {"EN C3, English", Norm::En, kEnglish, 7, 3.125f, 2, "short", 0.7f, 0.6f, "0,7 / 0,6"},  // 5.0 × 0.625
      {"EN F, French", Norm::En, kFrench, 13, 1.4375f, 3, "moyen", 0.7f, 0.6f, "0,7 / 0,6"},  // 2.3 × 0.625
      {"EN G, French", Norm::En, kFrench, 14, 3.125f, 3, "moyen", 0.7f, 0.3f, "0,7 / 0,3"},   // 5.0 × 0.625
      {"EN H, French", Norm::En, kFrench, 15, 0.5f, 2, "court", 0.0f, 0.0f, "0,0 / 0,0"},     // 0.8 × 0.625
      {"EN C1, French", Norm::En, kFrench, 5, 1.5625f, 2, "court", 0.7f, 0.6f, "0,7 / 0,6"},  // 2.5 × 0.625
  };
  for (const CategoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseLanguage(c.language);
    UseNorm(c.norm);
    ApplyItem(c.item);
    EXPECT_FLOAT_EQ(LoadInput.CategoryLoad, c.categoryLoad);
    EXPECT_EQ(LoadInput.ImposedDurationClass, c.durationClass);
    EXPECT_EQ(platform::GetState(W, kDurationClassCombo), c.durationClass - 1);
    EXPECT_EQ(platform::GetText(W, kDurationClassLabel), c.durationLabel);
    EXPECT_FLOAT_EQ(LoadInput.ImposedPsi0, c.psi0);
    EXPECT_FLOAT_EQ(LoadInput.ImposedPsi2, c.psi2);
    EXPECT_EQ(platform::GetText(W, kPsiCombo), c.psiLabel);
    EXPECT_EQ(platform::GetText(W, kPsiLabel), c.psiLabel);
  }
}

TEST_F(UseCategoryTest, FrenchGarageShowsTheMediumTermRow) {
  UseLanguage(kFrench);
  UseNorm(Norm::En);
  ApplyItem(13);
  EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Message[937]);
}

TEST_F(UseCategoryTest, AssemblyAreasUnderEnReadShortTerm) {
  for (int language = kGerman; language <= kEnglish; ++language) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    UseNorm(Norm::En);
    for (int item = 5; item <= 9; ++item) {
      ApplyItem(item);
      EXPECT_EQ(LoadInput.ImposedDurationClass, 2);
      EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Message[909]);
    }
  }
}

TEST_F(UseCategoryTest, NoCategoryKeepsTheDisplaysAndDropsTheLoad) {
  UseNorm(Norm::Din);
  ApplyItem(15);
  ASSERT_GT(LoadInput.CategoryLoad, 0.0f);
  const Shown before = Displays();
  ApplyItem(0);
  EXPECT_EQ(LoadInput.CategoryLoad, 0.0f);
  EXPECT_EQ(Displays(), before);
  EXPECT_EQ(before.durationClass, 4);
  EXPECT_EQ(before.psiLabel, "1,0 / 0,8");
}

// The item survives a change of language: the French list's last items lie
// beyond the other languages' EN table.
TEST_F(UseCategoryTest, ItemTheTableLacksDropsOnlyTheLoad) {
  for (int item : {14, 15, -1}) {
    SCOPED_TRACE(item);
    UseLanguage(kFrench);
    UseNorm(Norm::En);
    ApplyItem(12);
    ASSERT_FLOAT_EQ(LoadInput.CategoryLoad, 4.6875f);  // 7.5 × 0.625
    const Shown before = Displays();
    platform::SetState(W, kUseCategoryCombo, item);
    UseLanguage(kGerman);
    ApplyUseCategory();
    EXPECT_EQ(LoadInput.CategoryLoad, 0.0f);
    EXPECT_EQ(Displays(), before);
  }
}

TEST_F(UseCategoryTest, NoNormOptionChangesNothing) {
  UseNorm(Norm::En);
  ApplyItem(5);
  const float load = LoadInput.CategoryLoad;
  const Shown before = Displays();
  UseNorm(Norm::None);
  ASSERT_EQ(platform::GetState(W, kNormDinOption), 0);
  ASSERT_EQ(platform::GetState(W, kNormEnOption), 0);
  for (int item : {0, 12, 15}) {
    ApplyItem(item);
    EXPECT_EQ(LoadInput.CategoryLoad, load);
    EXPECT_EQ(Displays(), before);
  }
}

TEST_F(UseCategoryTest, WithoutAnElementEveryCategoryLoadIsZero) {
  CurrentElement.WidthCm = 0;
  for (Norm norm : {Norm::Din, Norm::En}) {
    UseNorm(norm);
    for (int item = 0; item < platform::ItemCount(W, kUseCategoryCombo); ++item) {
      LoadInput.CategoryLoad = 1;
      ApplyItem(item);
      EXPECT_EQ(LoadInput.CategoryLoad, 0.0f) << item;
    }
  }
}

// Every row of every table, as applied: the load is qk on the strip, the
// duration combo's item, the label and the class name the same duration,
// and the psi combo's item, the label and the record the same pair.
TEST_F(UseCategoryTest, EveryRowShowsAgreeingClassAndPair) {
  struct TableCase {
    const char* name;
    Norm norm;
    int language;
    LoadCategoryTable table;
  };
  const std::vector<TableCase> tables = {
      {"DIN", Norm::Din, kGerman, DinLoadCategories},       {"DIN, French", Norm::Din, kFrench, DinLoadCategories},
      {"DIN, Italian", Norm::Din, 3, DinLoadCategories},    {"DIN, English", Norm::Din, kEnglish, DinLoadCategories},
      {"EN", Norm::En, kGerman, EnLoadCategories},          {"EN, Italian", Norm::En, 3, EnLoadCategories},
      {"EN, English", Norm::En, kEnglish, EnLoadCategories}, {"EN, French", Norm::En, kFrench, EnLoadCategoriesFr},
  };
  const std::vector<std::string> classNames = {"sehr kurz", "kurz", "mittel", "lang"};
  for (const TableCase& t : tables) {
    UseLanguage(t.language);
    UseNorm(t.norm);
    ASSERT_LE(t.table.size(), size_t(platform::ItemCount(W, kUseCategoryCombo)));
    for (size_t item = 1; item < t.table.size(); ++item) {
      SCOPED_TRACE(std::string(t.name) + " item " + std::to_string(item));
      const LoadCategory& row = t.table[item];
      ApplyItem(int(item));
      EXPECT_FLOAT_EQ(LoadInput.CategoryLoad, row.qk * 0.625f);
      ASSERT_GE(row.durationClass, 1);
      ASSERT_LE(row.durationClass, 4);
      EXPECT_EQ(LoadInput.ImposedDurationClass, row.durationClass);
      const int durationItem = platform::GetState(W, kDurationClassCombo);
      EXPECT_EQ(durationItem, row.durationClass - 1);
      EXPECT_EQ(TextTables.MessageTable[kGerman][row.durationTextRow], classNames[row.durationClass - 1]);
      EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Label[107 + durationItem]);
      EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Message[935 + durationItem]);
      EXPECT_EQ(platform::GetText(W, kPsiCombo), PsiText(row.psi0, row.psi2));
      EXPECT_EQ(platform::GetText(W, kPsiLabel), PsiText(row.psi0, row.psi2));
      EXPECT_EQ(LoadInput.ImposedPsi0, row.psi0);
      EXPECT_EQ(LoadInput.ImposedPsi2, row.psi2);
    }
  }
}

// The combo lists the category texts in table order.
TEST_F(UseCategoryTest, TablesNameTheirCategoryTexts) {
  EXPECT_EQ(DinLoadCategories.size(), 20u);
  EXPECT_EQ(EnLoadCategories.size(), 14u);
  EXPECT_EQ(EnLoadCategoriesFr.size(), 16u);
  for (size_t item = 0; item < DinLoadCategories.size(); ++item) EXPECT_EQ(DinLoadCategories[item].textRow, 859 + int(item));
  for (size_t item = 0; item < EnLoadCategories.size(); ++item) EXPECT_EQ(EnLoadCategories[item].textRow, 879 + int(item));
  EXPECT_EQ(EnLoadCategoriesFr[13].textRow, 968);
  EXPECT_EQ(EnLoadCategoriesFr[14].textRow, 969);
  EXPECT_EQ(EnLoadCategoriesFr[15].textRow, 892);
  EXPECT_EQ(TextTables.MessageTable[kFrench][968], "F   - Garages (PTAC < 30kN)                (2,3 kN/m²)");
}

}  // namespace
