// The characteristic point loads of the beam with their positions, one row
// per element, and the note that they refer to one element's width.
#pragma once

// Draws nothing without point loads. Sets ReportState.PointLoadDurationWord.
void DrawPointLoads();
