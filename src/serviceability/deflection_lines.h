// Closed-form elastic deflection lines of the solved load cases. Each line
// is that of the element as a simple span between its end moments (a span),
// or as a beam fixed at its support that turns with the neighbouring span
// (a cantilever), plus its own loads.
#pragma once

// Deflection (mm, downward positive) of load case k (1..17) at x (mm from
// the element's left end; the left cantilever's free end) on element e
// (0..6), times the case's factor, as a 4-byte float. Reads StaticSystem,
// LoadInput, LoadCaseResults and BeamModel.BendingStiffness.
float CaseDeflection(int k, int e, float x, float factor);
