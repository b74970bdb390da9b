#include "analysis/linear_solver.h"

namespace {

// Gauss-Jordan step p on the columns [first, last): row p ← row p / a_pp,
// then row r ← row r − a_rp·row p for every r ≠ p. The pivot and factors
// are read from column p, so a factored matrix replays the step on its
// right-hand side with the very operations the full solve applies to it.
void EliminateColumns(std::span<float> matrix, int rows, int p, int first, int last) {
  auto at = [&](int row, int column) -> float& { return matrix[column * rows + row]; };
  const float pivot = at(p, p);
  for (int j = first; j < last; ++j) at(p, j) = at(p, j) / pivot;
  for (int r = 0; r < rows; ++r) {
    if (r == p) continue;
    const float factor = at(r, p);
    for (int j = first; j < last; ++j)
      at(r, j) = static_cast<float>(at(r, j) - static_cast<double>(at(p, j)) * factor);
  }
}

}  // namespace

std::int32_t SolveLinearSystem(std::span<float> matrix, int n) {
  const int rows = n - 1;
  for (int p = 0; p < rows; ++p) {
    // Every caller's system has a positive, dominant diagonal for its present
    // equations; a zero pivot marks the first absent one, so stop there.
    if (matrix[p * rows + p] == 0.0f) return 0;
    EliminateColumns(matrix, rows, p, 0, n);
  }
  return 1;
}

// Step p's pivot and factors depend only on the columns from p on, so
// eliminating those alone and keeping column p as it stood gives the very
// pivots and factors of the full solve.
int FactorLinearSystem(std::span<float> matrix, int n) {
  const int rows = n - 1;
  for (int p = 0; p < rows; ++p) {
    if (matrix[p * rows + p] == 0.0f) return p;
    EliminateColumns(matrix, rows, p, p + 1, n - 1);
  }
  return rows;
}

void SolveFactoredSystem(std::span<float> matrix, int n, int steps, int rightHandSides) {
  for (int p = 0; p < steps; ++p) EliminateColumns(matrix, n - 1, p, n - 1, n - 1 + rightHandSides);
}
