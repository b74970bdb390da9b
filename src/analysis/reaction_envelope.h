// Envelope of the design support reactions for the five load combinations,
// and the characteristic reactions per support by load kind. Support i =
// 1..6: 1 the first support, 2..5 the inner supports B..E, 6 the last
// support, whatever the number of spans.
#pragma once

// Fills ReactionMax and ReactionMin (six entries per combination), their
// extremes and scales, and ReactionResults. In fire design every load and
// the material take the factor 1.0.
void ComputeReactionEnvelope();
// Empties the ten reaction lists; every other result stays.
void ClearReactionEnvelope();
