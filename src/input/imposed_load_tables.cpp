#include "input/imposed_load_tables.h"

const std::array<DurationClassChoice, kDurationClassCount> DurationClassChoices = {{
    {1, 935},
    {2, 936},
    {3, 937},
    {4, 938},
}};

const std::array<PsiPair, kPsiPairCount> PsiPairs = {{
    {0.0f, 0.0f, "0,0 / 0,0"},
    {0.5f, 0.0f, "0,5 / 0,0"},
    {0.6f, 0.0f, "0,6 / 0,0"},
    {0.7f, 0.2f, "0,7 / 0,2"},
    {0.7f, 0.3f, "0,7 / 0,3"},
    {0.7f, 0.6f, "0,7 / 0,6"},
    {1.0f, 0.8f, "1,0 / 0,8"},
}};
