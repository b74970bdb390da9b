#include "results/result_panel.h"

#include "common/main_window_controls.h"
#include "platform/controls.h"
#include "results/result_panel_state.h"

namespace {

// Every control of the seven result rows: frames, captions, fields, marks and
// info icons (the sunken panel frame 37 and the banner 251 are not rows).
constexpr int kResultRowControls[] = {
    38,  39,  40,  41,  42,  43,  44,                                        // row frames
    97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108,              // value fields
    151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164,    // ultimate-limit-state captions
    165, 166, 167, 168, 169, 171,                                            //
    177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190,    // deflection captions
    191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 205, 206, 207,         //
    208,                                                                     // vibration verdict
    257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270,    // pass and fail marks
    297, 298, 299, 300,                                                      // info icons
};

}  // namespace

void HideResults() {
  platform::Show(kMainWindow, kElementPictureImage, true);
  for (int control : kResultRowControls) platform::Show(kMainWindow, control, false);
  ResultPanelState.Valid = 0;
}
