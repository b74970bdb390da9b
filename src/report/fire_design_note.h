// The note that closes a fire-design report: only the residual
// cross-section's ultimate-limit-state verifications are contained.
#pragma once

// Draws the note when the report's fire class is above R-0.
void DrawFireDesignNote();
