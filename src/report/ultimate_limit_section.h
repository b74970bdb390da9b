// The report's ultimate-limit-state verification: per element the
// utilisations of sagging and hogging bending and of shear, and the verdict.
#pragma once

void DrawUltimateLimitSection();
