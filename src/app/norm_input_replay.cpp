#include "app/norm_input_replay.h"

#include "common/main_window_controls.h"
#include "input/imposed_load_inputs.h"
#include "input/norm_inputs.h"
#include "input/snow_fill_inputs.h"
#include "input/use_categories.h"
#include "platform/controls.h"

void ReplayNormDependentInputs(SnowComputeReplay snowCompute) {
  ApplyNormInputs();
  ApplySnowInputs();
  if (snowCompute == SnowComputeReplay::WhenChecked && platform::GetState(kMainWindow, kComputeSnowCheck) == 1) {
    ApplySnowComputeMode();
  }
  ComputeSnowLoad();
  ApplyImposedLoadMode();
  ApplyUseCategory();
}
