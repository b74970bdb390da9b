// The use categories of a floor: for each its imposed load, load-duration
// class and combination factors, in the order UseCategoryCombo lists them
// (item i is row i of the table of the norm and language in force).
#pragma once

#include <optional>
#include <span>

struct LoadCategory {
  int textRow;          // message row of the UseCategoryCombo item
  float qk;             // kN/m²
  int durationClass;    // 1..4
  int durationTextRow;  // message row of the DurationClassLabel text
  float psi0;
  float psi2;
  int psiItem;  // the PsiCombo item showing psi0 / psi2
};

// Row 0 is "no category" and carries only its text row.
using LoadCategoryTable = std::span<const LoadCategory>;

extern const LoadCategoryTable DinLoadCategories;
extern const LoadCategoryTable EnLoadCategories;
// EN with the values of the French national annex and the garages F and G.
extern const LoadCategoryTable EnLoadCategoriesFr;

// The table of the norm option set and the language in force; none without
// a norm option.
std::optional<LoadCategoryTable> LoadCategoriesInForce();

// Writes the category chosen in UseCategoryCombo into LoadInput as a line
// load on the current element's strip, with its duration class and psi pair
// in LoadInput and in the (disabled) duration and psi combos and labels.
// Item 0 or an item the table lacks only zeroes the category load; without
// a norm option set nothing changes.
void ApplyUseCategory();
