// The design input of the main window: span layout, loads, the element
// choices and the completeness of the input (the loaded element itself is
// CurrentElement).
// Column index e: 0 left cantilever, 1..5 spans, 6 right cantilever.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/current_element.h"
#include "platform/images.h"

// The seven columns of the per-element arrays, in beam order.
inline constexpr int kLeftCantilever = 0;
inline constexpr int kFirstSpan = 1;
inline constexpr int kLastSpan = 5;
inline constexpr int kRightCantilever = 6;
inline constexpr int kElementCount = 7;

// Inner supports 1..4 (B..E): inner support k joins spans k and k + 1.
inline constexpr int kFirstInnerSupport = 1;
inline constexpr int kLastInnerSupport = 4;

struct StaticSystemRecord {
  float SpanCount = 0;                   // 1.0 .. 5.0
  std::array<float, 5> InnerSupport{};   // [1..4]: 1.0 where inner support k exists
  std::array<float, 6> SpanCountIs{};    // [1..5]: one-hot at SpanCount
  std::array<float, 7> Length{};         // mm
  float TotalLength = 0;                 // mm
  std::int32_t LeftCantileverOn = 0;     // 1 while the left cantilever's check is ticked
  std::int32_t RightCantileverOn = 0;    // 1 while the right cantilever's check is ticked
};
inline StaticSystemRecord StaticSystem;

// Whether the envelopes walk element e: a cantilever while it is on, span j
// while the span count is j or more.
bool IsElementWalked(int e);

struct LoadInputRecord {
  std::array<float, 7> DeadLoad{};        // kN/m
  std::array<float, 7> ImposedLoad{};     // kN/m
  std::array<float, 7> PointDead{};       // N
  std::array<float, 7> PointDeadPos{};    // mm
  std::array<float, 7> PointImposed{};    // N
  std::array<float, 7> PointImposedPos{}; // mm
  float SnowLoad = 0;             // kN/m
  float FillDensity = 0;          // kg/m³
  float FillLoad = 0;             // kN/m
  float CategoryLoad = 0;         // kN/m
  float PartitionSurcharge = 0;   // kN/m
  float CategoryLoadInEffect = 0; // kN/m
  float PartitionLoad = 0;        // kN/m
  std::int32_t ImposedLoadMode = 0;  // 0 by use category, 1 typed per column
  std::int32_t CategoryIndex = 0;
  std::int32_t ImposedDurationClass = 0;  // 1 very short, 2 short, 3 medium, 4 long
  float ImposedPsi0 = 0;
  float ImposedPsi2 = 0;
  std::int32_t SnowDurationClass = 0;  // 2 short, 3 medium
  std::string SnowDurationText;
  float SnowPsi0 = 0;
  float SnowPsi2 = 0;
  std::int32_t SnowZoneItem = 0;
  std::int32_t SnowDurationItem = 0;
  std::int32_t SnowPsiItem = 0;
  std::int32_t FillChecked = 0;
};
inline LoadInputRecord LoadInput;

// The verification format chosen by the norm options: DIN 1052, or EN
// 1995-1-1 with the German national annex.
enum class VerificationFormat { None, Din, Ec };

// The design settings of the main window as the calculation reads them.
struct DesignOptionsRecord {
  long ServiceClass = 0;            // the service-class text as a whole number
  std::int32_t FireDesign = 0;      // 1 whenever the fire class is not "R-0"
  std::int32_t VibrationCheck = 0;  // 1 when the floor-vibration check is chosen
  VerificationFormat Format = VerificationFormat::None;  // DIN wins when both options are on
};
inline DesignOptionsRecord DesignOptions;

struct ElementSelectionRecord {
  std::string ModelText;
  std::string SurfaceText;
  std::string ProfileText;
  std::string LayerText;
  std::string HeightText;
  std::string FireClassText;
  std::uint8_t LayerItem = 0;
  std::int32_t ProfileItem = 0;
  std::uint8_t HeightItem = 0;
  std::string ProfilePart;
  std::string SurfacePart;
  std::string LayerPart;
  platform::ImageHandle PictureHandle = platform::kNoImage;
  std::int8_t MaxFireClass = 0;
};
inline ElementSelectionRecord ElementSelection;

struct InputStatusRecord {
  std::int32_t Complete = 0;
  std::int32_t CatalogueElementComplete = 0;
};
inline InputStatusRecord InputStatus;
