// What the cross-section picture keeps between drawings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/images.h"

struct CrossSectionDrawingRecord {
  int Image = 0;     // number of the work image the picture is drawn into
  float Width = 0;   // px
  float Height = 0;  // px
  platform::ImageHandle SectionImageHandle = platform::kNoImage;
  platform::ImageHandle EditorImageHandle = platform::kNoImage;
  // The picture's own, set and read only while it draws: the total height
  // written beside it (mm) and the glulam name written on it. They describe
  // the last picture drawn, which need not be the loaded section's: nothing
  // outside the picture may read them.
  std::int32_t TotalHeight = 0;
  std::string GlulamMaterialText;
  // Layers (0 = none) whose cross boards are dimensioned above and below the
  // longitudinal strip.
  std::uint8_t UpperCrossLayer = 0;
  std::uint8_t LowerCrossLayer = 0;
  // Per cross-board row 0..9: whole boards, whole gaps and the remaining mm
  // of the row in the longitudinal strip.
  std::array<float, 10> CrossBoardCount{};
  std::array<float, 10> CrossGapCount{};
  std::array<float, 10> CrossBoardRest{};
};
inline CrossSectionDrawingRecord CrossSectionDrawing;
