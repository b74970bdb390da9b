// Characteristic resistances of the section for the column just analysed:
// every reference stress over the strength that resists it, then the
// reference loads over the largest of these factors.
#pragma once

// Stress factors per part and per joint, in the section as entered (the
// turned-over analysis mapped back), with the finger-joint reduction of the
// outer lamellas, rolling shear next to cross layers and block joints.
void ComputeStressFactors();

// +MRk, -MRk (kNm, negative) and QRk (kN) from the factors. A zero largest
// factor gives the sentinel resistance 1e10; a stress that meets no strength
// (a finger-jointed lamella of 6 mm or less) a resistance of 0.
void ComputeSectionResistances();

// Finger joints weaken a lamella of thickness d (mm) to f_KZ = 1 - 6/d of its
// bending strength; a lamella of 6 mm or less keeps nothing (0).
double FingerJointFactor(double d);
