// The area loads on each element of the beam with their load-duration
// classes, and the notes on the partition surcharge and on the site
// altitude that decided the snow's duration class.
#pragma once

// Draws nothing without dead, imposed or snow load. Sets the two duration
// words: ReportState.ImposedDurationWord and ReportState.SnowDurationWord.
void DrawFieldLoads();
