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

// The utilisation on a resistance of 0: unbounded when an action meets it;
// 0 when nothing acts, as there is nothing to carry and the check holds
// (0 <= 0).
inline float UtilisationWithoutResistance(bool acting) { return acting ? kUnboundedUtilisation : 0.0f; }

// action / resistance for an action on the resistance's side or 0 (both
// sagging, both hogging or both shear magnitudes); on a resistance of 0 as
// UtilisationWithoutResistance, an action other than 0 acting.
inline float UtilisationOf(float action, float resistance) {
  if (resistance == 0.0f) return UtilisationWithoutResistance(action != 0.0f);
  return action / resistance;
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
