// A fresh program with its main window, for tests that run the analysis on
// loads typed into the main window's fields. The element strip is 100 cm
// wide, so a typed area load in kN/m² is the line load in N/mm.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "analysis/beam_model.h"
#include "app/main_window.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "platform/windows.h"

namespace test_support {

// Writes a main-window field as the user would have typed it.
inline void Field(int control, const std::string& text) { platform::SetText(kMainWindow, control, text); }
inline void Field(int control, double value) { Field(control, platform::FormatFixed(value, 6)); }

// The same typed area load in every column's dead-load field.
inline void DeadLoadEverywhere(double value) {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) Field(kDeadLoadField + e, value);
}

// Switches to fire design: the fire-class combo shows "R-60".
inline void ChooseFireClass() {
  platform::AddItem(kMainWindow, kFireClassCombo, "R-60");
  platform::SetText(kMainWindow, kFireClassCombo, "R-60");
}

// The same characteristic resistances for every element (N·mm, N·mm, N).
inline void UniformResistances(float sagging, float hogging, float shear) {
  BeamModel.MomentResistancePos.fill(sagging);
  BeamModel.MomentResistanceNeg.fill(hogging);
  BeamModel.ShearResistance.fill(shear);
}

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BuildMainWindow());
    CurrentElement.WidthCm = 100.0f;
  }
  void TearDown() override {
    platform::CloseWindow(kMainWindow);
    SetSectionAnalysis({});
  }
};

}  // namespace test_support
