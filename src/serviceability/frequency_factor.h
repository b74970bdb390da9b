// The factor that raises the natural frequency of a simply supported span
// for the continuity with its neighbours, read by the rounded length ratios
// of the longest span to its direct neighbours.
#pragma once

#include <array>

#include "serviceability/unit_load_deflection.h"

// A span with one neighbour, by 10 - n for the neighbour's ratio n/10.
inline constexpr std::array<float, 11> FrequencyFactorEndSpan{1.0f,  1.09f, 1.15f, 1.2f,  1.24f, 1.27f,
                                                              1.3f,  1.33f, 1.38f, 1.42f, 1.56f};

// A span with two neighbours, by [10 - n_min][10 - n_max] for the smaller
// and the larger ratio; only the lower triangle is used.
inline constexpr std::array<std::array<float, 11>, 11> FrequencyFactorInnerSpan{{
    {1.0f},
    {1.048f, 1.134f},
    {1.073f, 1.187f, 1.263f},
    {1.088f, 1.218f, 1.315f, 1.376f},
    {1.1f, 1.24f, 1.35f, 1.424f, 1.472f},
    {1.11f, 1.259f, 1.379f, 1.461f, 1.517f, 1.558f},
    {1.119f, 1.276f, 1.407f, 1.496f, 1.557f, 1.604f, 1.644f},
    {1.129f, 1.294f, 1.437f, 1.534f, 1.6f, 1.65f, 1.696f, 1.745f},
    {1.14f, 1.315f, 1.471f, 1.579f, 1.65f, 1.704f, 1.753f, 1.804f, 1.859f},
    {1.152f, 1.338f, 1.512f, 1.636f, 1.716f, 1.775f, 1.826f, 1.88f, 1.943f, 2.02f},
    {1.166f, 1.365f, 1.561f, 1.709f, 1.801f, 1.869f, 1.925f, 1.983f, 2.051f, 2.139f, 2.255f},
}};

// Tenths of a length ratio, rounded half up: 0.25 gives 3, 0.24 gives 2;
// kept within 0..10.
int RoundedTenths(float ratio);

// The factor of the span whose length, rounded to whole mm, equals
// VibrationResults.LongestSpan (the last such span when several are), with
// its neighbours among spans 1..5 of the check's lengths (absent spans have
// the length kZeroElementLength); 1 for a single span.
float FrequencyFactorOfLongestSpan(const VibrationLengths& lengths);
