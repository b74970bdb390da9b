// The report's governing design internal forces: per element the largest
// sagging and hogging moment and shear force of the five load combinations,
// with the governing combination and its kmod.
#pragma once

// Rebuilds ReportState.CombinationKmod and CombinationShortName from the last
// calculation, then draws the three tables and the closing notes.
void DrawDesignForcesSection();
