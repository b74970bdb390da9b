#include "analysis/design_envelope.h"

// 150/max(E_max, −E_min), pixels per stored unit.
float DiagramScale(const EnvelopeExtremes& extremes) {
  if (extremes.Max == 0.0f && extremes.Min == 0.0f) return 1.0f;
  return -extremes.Min < extremes.Max ? 150.0f / extremes.Max : 150.0f / -extremes.Min;
}
