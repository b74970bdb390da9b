// The catalogue element in use: the lookup of the chosen element fills its
// type code and found flag, the element loader the rest.
#pragma once

#include <cstdint>
#include <string>

struct CurrentElementRecord {
  std::string Code;
  std::int32_t Found = 0;  // 1 when the last catalogue lookup matched a row
  // 1 when the section in the records is the element of the shown choices,
  // loaded, checked and analysed; 0 after a load that failed or found nothing.
  std::int32_t SectionLoaded = 0;
  std::int32_t DataPresent = 0;
  float WidthCm = 0;
  float WidthCmCopy = 0;  // working copy of WidthCm
  float SelfWeightLine = 0;  // kN/m
  float SelfWeightArea = 0;  // kN/m²
  // kg/m: the weight of the element as built, from its R-0 record; written by
  // a load in a fire class, whose section is what the fire leaves of it.
  float FullSectionSelfWeight = 0;
  // kg/m: the extra dead load (absorber ...) of that record, part of the weight.
  float FullSectionExtraDeadLoad = 0;
  float LayerGroupMax = 0;
};
inline CurrentElementRecord CurrentElement;
