// What the cross-section picture keeps between drawings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/images.h"

struct CrossSectionDrawingRecord {
  int Image = 0;
  float Width = 0;   // px
  float Height = 0;  // px
  platform::ImageHandle SectionImageHandle = platform::kNoImage;
  platform::ImageHandle EditorImageHandle = platform::kNoImage;
  std::int32_t TotalHeight = 0;  // mm, drawn total height of the loaded section
  std::string GlulamMaterialText;
  std::array<std::int32_t, 10> CrossBoardCount{};
  std::array<std::int32_t, 10> CrossGapCount{};
  std::array<std::int32_t, 10> CrossBoardRest{};
};
inline CrossSectionDrawingRecord CrossSectionDrawing;
