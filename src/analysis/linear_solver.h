// Small dense linear systems solved in place.
#pragma once

#include <cstdint>
#include <span>

// Gauss-Jordan elimination without pivoting on n - 1 equations in n - 1
// unknowns. The matrix holds n - 1 rows and n columns stored column by
// column (row i, column j at j * (n - 1) + i); column n - 1 is the right-hand
// side and holds the solution afterwards. Returns 1 when every pivot was
// non-zero, 0 when the elimination stopped at the first zero pivot, leaving
// the entries as the earlier pivots left them.
std::int32_t SolveLinearSystem(std::span<float> matrix, int n);

// For many right-hand sides of one left-hand side: FactorLinearSystem runs
// the elimination of SolveLinearSystem on the left-hand columns alone and
// leaves each step's pivot and factors in its column; it returns the number
// of steps done before the first zero pivot. SolveFactoredSystem then solves
// for the right-hand side put in column n - 1, giving bit for bit what
// SolveLinearSystem gives there. With several right-hand sides in columns
// n - 1 onwards, each column gets the very operations it would get alone;
// solved side by side, their chains of dependent divisions overlap.
int FactorLinearSystem(std::span<float> matrix, int n);
void SolveFactoredSystem(std::span<float> matrix, int n, int steps, int rightHandSides = 1);
