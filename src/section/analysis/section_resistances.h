// Characteristic resistances of the section for the column just analysed:
// every reference stress over the strength that resists it, then the
// reference loads over the largest of these factors.
#pragma once

// Stress factors per part and per joint, in the section as entered (the
// turned-over analysis mapped back), with the finger-joint reduction of the
// outer lamellas, rolling shear next to cross layers and block joints.
void ComputeStressFactors();

// +MRk, -MRk (kNm, negative) and QRk (kN) from the factors. A zero largest
// factor gives the sentinel resistance 1e10.
void ComputeSectionResistances();
