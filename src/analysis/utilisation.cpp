#include "analysis/utilisation.h"

bool IsUnbounded(float utilisation) { return utilisation == kUnboundedUtilisation; }

float UtilisationWithoutResistance(bool acting) { return acting ? kUnboundedUtilisation : 0.0f; }

float UtilisationOf(float action, float resistance) {
  if (resistance == 0.0f) return UtilisationWithoutResistance(action != 0.0f);
  return action / resistance;
}

bool TakesGoverningPlace(float utilisation, float action, float governingUtilisation, float governingAction) {
  if (utilisation > governingUtilisation) return true;
  return IsUnbounded(utilisation) && IsUnbounded(governingUtilisation) && action > governingAction;
}
