// Captions of labels, buttons, checks and options. Included only inside
// src/platform/.
#pragma once

#include <string>

#include "platform/window_registry.h"

namespace platform {

// Stores the caption as the program wrote it and shows it; a control in a
// Symbol font shows its Latin letters as Greek ones.
void SetCaption(ControlRecord& record, const std::string& text);
void ShowCaption(const ControlRecord& record);

}  // namespace platform
