// Arithmetic shared by the steps of the cross-section analysis: guarded
// quotients, so that a degenerate section (an empty part, a zero width, a
// zero stiffness) never turns into NaN or infinity, and the bounds-checked
// writes of the per-column tables.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"

namespace section_arithmetic {

// pi as the analysis has always computed it.
inline const double kPi = std::acos(-1.0);

// The layer count the analysis works with: the model's, never beyond the
// eight layer slots.
inline int AnalysedLayerCount() { return CrossSectionModel.LayerCount < 8 ? int(CrossSectionModel.LayerCount) : 8; }

// num / den, or 0 when den is 0: a quantity of nothing is nothing.
inline double QuotientOrZero(double num, double den) { return den == 0.0 ? 0.0 : num / den; }

// The value a per-column table takes for the current span column; a column
// outside 0..11 is never written.
template <typename T, std::size_t N>
void StoreAtColumn(std::array<T, N>& table, double value) {
  const int column = CrossSectionProperties.SpanColumn;
  if (IsSpanColumn(column)) table[std::size_t(column)] = T(value);
}

template <typename T, std::size_t M, std::size_t N>
void StoreAtColumn(std::array<std::array<T, M>, N>& table, int index, double value) {
  const int column = CrossSectionProperties.SpanColumn;
  if (IsSpanColumn(column) && index >= 0 && std::size_t(index) < M) table[std::size_t(column)][std::size_t(index)] = T(value);
}

}  // namespace section_arithmetic
