// The two halves of the load drawing: the hatched blocks of the distributed
// loads and the arrows of the point loads. Both draw into the running
// session on the system sketch, with the label font selected.
#pragma once

// Lower edge (y, pixels) and height (pixels) of each block kind: blocks are
// stacked upwards from LoadDrawing.BaseY, 10 pixels apart.
struct LoadBlockLevels {
  float SelfWeightY = 0;
  float SelfWeightHeight = 0;
  float FillY = 0;
  float FillHeight = 0;
  float DeadY = 0;
  float SnowY = 0;
  float SnowHeight = 0;
  float ImposedY = 0;
  float CategoryHeight = 0;
  float PartitionY = 0;
  float PartitionHeight = 0;
};

// Self weight, fill, dead loads per column, snow, imposed loads per column,
// use category and partition surcharge, in this order, each when it is
// present and has room.
void DrawLoadBlocks(const LoadBlockLevels& levels);
// Permanent point loads of columns 0..6, then the imposed ones.
void DrawPointLoadArrows();
