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
