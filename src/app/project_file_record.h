// The project file (".kvt"): the main window's inputs as a flat sequence of
// 4-byte little-endian integers, CR LF text lines in Windows-1252 and one
// 4-byte float, without header or version. Groups of fields are present only
// while the flag before them says so; one description of the layout serves
// the writer and the reader.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Items are combo positions (-1 when nothing is chosen), states 0 or 1.
// Texts are UTF-8 here and Windows-1252 in the file.
struct ProjectFileRecord {
  std::int32_t GraphicsState = 0;
  std::int32_t ModelItem = -1;
  std::int32_t HeightItem = -1;
  std::int32_t SurfaceItem = -1;
  std::int32_t ProfileItem = -1;
  std::int32_t LayerItem = -1;
  std::int32_t ServiceClassItem = -1;
  std::int32_t FireClassItem = -1;
  std::int32_t VibrationItem = -1;
  std::string ProjectName;
  std::string Position;
  std::int32_t SpanCountItem = -1;
  std::int32_t LeftCantileverState = 0;
  std::int32_t RightCantileverState = 0;
  std::array<std::string, 7> SpanLength;
  std::int32_t FillState = 0;
  std::int32_t FillDensity = 0;  // kg/m³, the whole value of the density text
  std::array<std::string, 7> DeadLoad;
  std::int32_t UseCategoryState = 0;
  // Present while UseCategoryState is 0.
  std::array<std::string, 7> ImposedLoad;
  std::int32_t DurationClassItem = -1;
  std::int32_t PsiItem = -1;
  // Present while UseCategoryState is 1.
  std::int32_t UseCategoryItem = -1;
  std::array<std::int32_t, 3> PartitionState{};  // none, light, heavy
  std::int32_t SnowState = 0;
  // Present while SnowState is 1.
  std::string SnowLoad;
  std::int32_t Altitude = 0;  // m, the whole value of the altitude text
  std::int32_t ComputeSnowState = 0;
  // Present while SnowState and ComputeSnowState are 1.
  std::int32_t SnowZoneItem = -1;
  float ShapeCoefficient = 0;
  std::array<std::string, 7> PointDeadLoad;
  std::array<std::string, 7> PointDeadPos;
  std::array<std::string, 7> PointImposedLoad;
  std::array<std::string, 7> PointImposedPos;
  std::int32_t NormDinState = 0;
  std::int32_t NormEnState = 0;
  std::int32_t SnowDurationItem = -1;
  std::int32_t SnowPsiItem = -1;
  std::int32_t Language = 1;  // 1 German, 2 French, 3 Italian, 4 English
};

// The longest text line the reader takes, in bytes without its end.
constexpr std::size_t kLongestProjectLine = 1024;

// The file's bytes. CR, LF and NUL in a text are written as blanks, so no
// text can end early and shift the fields after it.
std::vector<std::uint8_t> EncodeProjectFile(const ProjectFileRecord& record);
// The whole file, or nothing when it is damaged: it ends before the last
// field, a state is neither 0 nor 1, an item lies outside the longest list
// it can be chosen from, a number lies outside what its field holds, or a
// line is longer than kLongestProjectLine. Bytes after the last field are
// not read; any language number is taken.
std::optional<ProjectFileRecord> DecodeProjectFile(std::span<const std::uint8_t> bytes);
