// Utilisations of design actions against resistances when the resistance is
// 0: a section whose stressed fibre meets no strength (a finger-jointed
// lamella of 6 mm or less) resists nothing on that side.
#pragma once

#include <limits>

// An action that meets a resistance of 0 cannot be carried: its utilisation
// has no finite value. It is stored as +infinity, which lies above every
// limit, so that every check it enters fails and it governs over every
// finite utilisation; the texts say in words why no number is shown.
inline constexpr float kUnboundedUtilisation = std::numeric_limits<float>::infinity();

bool IsUnbounded(float utilisation);

// The utilisation on a resistance of 0: unbounded when an action meets it;
// 0 when nothing acts, as there is nothing to carry and the check holds
// (0 <= 0).
float UtilisationWithoutResistance(bool acting);

// action / resistance for an action on the resistance's side or 0 (both
// sagging, both hogging or both shear magnitudes); on a resistance of 0 as
// UtilisationWithoutResistance, an action other than 0 acting.
float UtilisationOf(float action, float resistance);

// Whether a point's utilisation takes the place of the governing one: a
// greater one does; among unbounded ones the greater action (a magnitude),
// so that the governing value is the largest action that meets no
// resistance. Ties keep the earlier point.
bool TakesGoverningPlace(float utilisation, float action, float governingUtilisation, float governingAction);
