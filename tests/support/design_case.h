// Design cases: a whole calculation as a user enters it in the main window,
// with the results worked out apart from the program. One text file per case
// under tests/design_cases/ (read from the source tree).
//
// File format. One entry per line, `key: value`; a line starting with '#' is
// a comment (each expected value carries one saying how it was obtained);
// blank lines are ignored; values are trimmed at both ends, inner blanks are
// kept. Texts of lists are written exactly as the lists show them.
//
//   Element (tab 0), every choice by its text:
//     model, surface (left out for the acoustic models), variant, profile,
//     height, fire class
//     service class: 1 | 2                   (optional; the list's text)
//     vibration: ja | nein                    (optional; the list's text)
//   Static system (tab 1):
//     spans: 1..5                             (the span-count list's text)
//     left cantilever: <mm>                   (ticks the cantilever, types its length)
//     right cantilever: <mm>
//     span <1..5>: <mm>
//   Loads (tab 2), area loads in kN/m² as typed:
//     snow: <kN/m²>                           (ticks snow, types the load)
//     dead load <column>: <kN/m²>             (column 0 left cantilever, 1..5 spans, 6 right cantilever)
//     use category: <text of the list item>
//     partitions: light | heavy                 (the partition surcharge option)
//     altitude: <m as typed>                    (the site altitude, read under DIN)
//   Point loads (tab 3), force in kN, position in mm from the column's left end:
//     point dead <column>: <kN> at <mm>
//     point imposed <column>: <kN> at <mm>
//   Design standard (optional, EC when left out):
//     norm: DIN                               (saved into a project file and opened,
//                                              the way a DIN design reaches the program)
//   Expected results (any may be left out):
//     expect bending positive | bending negative | shear: <value> +- <tolerance>
//     expect deflection <1..3>: <value> +- <tolerance>
//     expect governing bending positive | governing bending negative | governing shear: <combination 1..5>
//     expect vibration verdict: <0 | 2>
//     expect face: tick | flash
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct ExpectedUtilisation {
  double value = 0;
  double tolerance = 0;
};

struct PointLoadEntry {
  int column = 0;
  std::string force;
  std::string position;
};

struct DesignCase {
  std::string file;
  // Element.
  std::string model, surface, variant, profile, height, fireClass;
  std::string serviceClass, vibration;
  // Static system: the lengths as typed, columns 0..6 (empty: not entered).
  std::string spanCount;
  std::string lengths[7];
  // Loads as typed.
  std::string snow;
  std::vector<std::pair<int, std::string>> deadLoads;
  std::string useCategory;
  std::string partitions, altitude;
  std::string norm;
  std::vector<PointLoadEntry> pointDead, pointImposed;
  // Expected results.
  std::optional<ExpectedUtilisation> bendingPositive, bendingNegative, shear, deflection[4];
  std::optional<int> governingBendingPositive, governingBendingNegative, governingShear;
  std::optional<int> vibrationVerdict;
  std::optional<bool> faceTick;
};

// The case files under tests/design_cases/, in name order.
std::vector<std::string> DesignCaseFiles();
// A case file's name without folder and extension, as a test's name.
std::string DesignCaseName(const ::testing::TestParamInfo<std::string>& info);
// Reads a case file; a line it cannot read is reported in `error` (with its
// line number) and the case is then incomplete.
DesignCase ReadDesignCase(const std::string& path, std::string& error);
// A case with the tests' plain element, SARVO Rippe K5 with the NSI soffit,
// "_z0_p0", closed profile, of the given height, in R-0; nothing else typed.
DesignCase RippeK5NsiCase(const std::string& height);
// The dead load `load` typed in every column whose length the case types.
void TypeDeadLoadInEveryColumn(DesignCase& c, const std::string& load);

// Enters the case into the started main window as a user does, tab by tab,
// brings the last load tab to the front and clicks calculate.
void EnterAndCalculate(const DesignCase& c);
// The same without the element's choices, which an own cross-section hides:
// the options of the element tab, the static system and the loads, then
// calculate.
void EnterInputAndCalculate(const DesignCase& c);
// Reads the case file and enters and calculates it; the test fails when the
// file cannot be read or the calculation did not run (call it inside
// ASSERT_NO_FATAL_FAILURE). `read`, when given, receives the case.
void CalculateDesignCaseFile(const std::string& path, DesignCase* read = nullptr);

}  // namespace test_support
