// First page of the long report: the section picture, the layer build-up
// from top to bottom with its notes, the weights, the number of
// sub-cross-sections and the finger-joint reductions.
#pragma once

// Starts the long part on a new page and sets ReportState.SpanSlotCount.
void DrawLayerTable();
