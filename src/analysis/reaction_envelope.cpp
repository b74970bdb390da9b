#include "analysis/reaction_envelope.h"

#include <array>

#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/load_case_results.h"

namespace {

// Superposes support i for the current combination k and undoes the factors
// again for the characteristic reactions: whichever combination wrote them,
// they are the sums of the unfactored case reactions.
// R_d = Σ_c R_c·γ_c·γ_M/kmod; R_k = R_d·kmod/γ/γ_M per load kind; N.
void SuperposeSupport(int k, int i) {
  auto& selector = DesignEnvelope.ReactionSelector;
  for (int m = kFirstSupport; m <= kLastSupport; ++m) selector[m] = m == i ? 1 : 0;
  std::array<float, 18> term{};
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
    double reaction = 0;
    for (int m = kFirstSupport; m <= kLastSupport; ++m)
      reaction += selector[m] * static_cast<double>(LoadCaseResults.Case[c].Reaction[m - 1]);
    term[c] = StoredDesignTerm(reaction, c);
  }
  // Starting from 0, the sum (g1 + g2) + s equals ((0 + g1) + g2) + s of the
  // shared superposition to the last bit.
  const EnvelopePoint point = SuperposeLoadCases([&term](int c) { return term[c]; });
  const float permanent = term[1] + term[2];
  EnvelopePoint imposed;
  for (int c = kFirstImposedCase; c <= kLastLoadCase; ++c) imposed.AddWhereIncreasing(term[c]);

  const DesignFactorsRecord& f = DesignFactors;
  auto characteristic = [&](float stored, float factor) {
    return static_cast<float>(static_cast<double>(stored) * f.Kmod / factor / f.GammaM);
  };
  ReactionResults.Permanent[i] = characteristic(permanent, f.GammaG);
  ReactionResults.Snow[i] = f.GammaS == 0.0f ? 0.0f : characteristic(term[3], f.GammaS);
  ReactionResults.LiveMax[i] = f.GammaQ == 0.0f ? 0.0f : characteristic(imposed.max, f.GammaQ);
  ReactionResults.LiveMin[i] = f.GammaQ == 0.0f ? 0.0f : characteristic(imposed.min, f.GammaQ);

  DesignEnvelope.ReactionMax[k].push_back(point.max);
  DesignEnvelope.ReactionMin[k].push_back(point.min);
}

// Largest R_max and smallest R_min per combination, N; scale 150/max, pixels per N.
void ComputeExtremesAndScales() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EnvelopeExtremes& extremes = DesignEnvelope.ReactionExtremes[k];
    extremes = {};
    for (float value : DesignEnvelope.ReactionMax[k])
      if (value > extremes.Max) extremes.Max = value;
    for (float value : DesignEnvelope.ReactionMin[k])
      if (value < extremes.Min) extremes.Min = value;
    DesignEnvelope.ReactionScale[k] = DiagramScale(extremes);
  }
}

}  // namespace

void ComputeReactionEnvelope() {
  ForEachCombination(DesignEnvelope.ReactionMax, DesignEnvelope.ReactionMin, FireFactors::AllOne, [](int k) {
    for (int i = kFirstSupport; i <= kLastSupport; ++i) SuperposeSupport(k, i);
  });
  ComputeExtremesAndScales();
}

// Only the diagram reads the lists.
void ClearReactionEnvelope() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    DesignEnvelope.ReactionMax[k].clear();
    DesignEnvelope.ReactionMin[k].clear();
  }
}
