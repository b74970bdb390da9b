// Utilisations of design actions against resistances when the resistance is
// 0: a section whose stressed fibre meets no strength (a finger-jointed
// lamella of 6 mm or less) resists nothing on that side. Inline: the
// envelopes ask at every point of every combination.
#pragma once

#include <limits>

// An action that meets a resistance of 0 cannot be carried: its utilisation
// has no finite value. It is stored as +infinity, which lies above every
// limit, so that every check it enters fails and it governs over every
// finite utilisation; the texts say in words why no number is shown.
inline constexpr float kUnboundedUtilisation = std::numeric_limits<float>::infinity();

inline bool IsUnbounded(float utilisation) { return utilisation == kUnboundedUtilisation; }

// Every action and resistance below is stated on the resistance's side, as
// a size: the sagging moment over the sagging resistance, the hogging moment
// and its resistance both negated, a shear's magnitude in its direction over
// the shear resistance. Negating both operands leaves a quotient as it is.

// The utilisation on a resistance of 0: unbounded when an action acts on the
// resistance's side (a size above 0); 0 when nothing does, as there is
// nothing to carry and the check holds (0 <= 0).
inline float UtilisationWithoutResistance(float action) { return action > 0.0f ? kUnboundedUtilisation : 0.0f; }

// action / resistance, the quotient formed by the caller (the envelopes form
// two at a time); on a resistance of 0 as UtilisationWithoutResistance.
inline float UtilisationOf(float action, float resistance, float quotient) {
  return resistance == 0.0f ? UtilisationWithoutResistance(action) : quotient;
}

inline float UtilisationOf(float action, float resistance) {
  return UtilisationOf(action, resistance, action / resistance);
}

// Whether a point's utilisation takes the place of the governing one: a
// greater one does; among unbounded ones the greater action (a magnitude),
// so that the governing value is the largest action that meets no
// resistance. Ties keep the earlier point. Most points govern nothing:
// they are turned away by the first comparison.
inline bool TakesGoverningPlace(float utilisation, float action, float governingUtilisation, float governingAction) {
  if (!(utilisation >= governingUtilisation)) return false;
  return utilisation > governingUtilisation || (IsUnbounded(utilisation) && action > governingAction);
}
