// The verification format chosen by the main window's norm options: DIN 1052
// or EN 1995-1-1 with the German national annex.
#pragma once

#include "common/main_window_controls.h"

enum class VerificationFormat { None, Din, Ec };

// DIN while its option is on, else EC while that option is on, else None.
VerificationFormat ChosenFormat();
