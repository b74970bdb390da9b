#include "analysis/linear_solver.h"

// Row p ← row p / a_pp, then row r ← row r − a_rp·row p for every r ≠ p.
std::int32_t SolveLinearSystem(std::span<float> matrix, int n) {
  const int rows = n - 1;
  auto at = [&](int row, int column) -> float& { return matrix[column * rows + row]; };
  for (int p = 0; p < rows; ++p) {
    // Every caller's system has a positive, dominant diagonal for its present
    // equations; a zero pivot marks the first absent one, so stop there.
    const float pivot = at(p, p);
    if (pivot == 0.0f) return 0;
    for (int j = 0; j < n; ++j) at(p, j) = at(p, j) / pivot;
    for (int r = 0; r < rows; ++r) {
      if (r == p) continue;
      const float factor = at(r, p);
      for (int j = 0; j < n; ++j)
        at(r, j) = static_cast<float>(at(r, j) - static_cast<double>(at(p, j)) * factor);
    }
  }
  return 1;
}
