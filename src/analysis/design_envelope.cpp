#include "analysis/design_envelope.h"

float DiagramScale(const EnvelopeExtremes& extremes) {
  if (extremes.Max == 0.0f && extremes.Min == 0.0f) return 1.0f;
  return -extremes.Min < extremes.Max ? 150.0f / extremes.Max : 150.0f / -extremes.Min;
}

void EnvelopePoint::AddToBoth(float term) {
  max += term;
  min += term;
}

void EnvelopePoint::AddWhereIncreasing(float term) {
  if (term > 0.0f) max += term;
  if (term < 0.0f) min += term;
}
