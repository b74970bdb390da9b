#include "common/analysis_window_controls.h"
#include "platform/controls.h"
#include "results/diagrams.h"

namespace {

void ShowOptions(int first, int last, bool shown) {
  for (int option = first; option <= last; ++option) platform::Show(kAnalysisWindow, option, shown);
}

}  // namespace

void ShowCombinationOptions() {
  ShowOptions(kFirstCombinationOption, kLastCombinationOption, true);
  ShowOptions(kFirstDeflectionVariantOption, kLastDeflectionVariantOption, false);
}

void ShowDeflectionVariantOptions() {
  ShowOptions(kFirstDeflectionVariantOption, kLastDeflectionVariantOption, true);
  ShowOptions(kFirstCombinationOption, kLastCombinationOption, false);
}
