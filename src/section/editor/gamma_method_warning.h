// The gamma method's warning, as the editor's Apply, the element load and
// the calculation show it once their analysis is done.
#pragma once

// The box "no zero line in part 2", in the interface language, once for
// every pass that GammaMethodStatus counted in the analysing action.
void ShowGammaMethodWarnings();
