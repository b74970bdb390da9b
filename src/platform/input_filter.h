// The application-wide filter that turns toolkit input into program events:
// focus changes of edit fields, shortcuts, mouse wheel, the key state of F1
// and F12, and the input blocking of disabled windows. Included only inside
// src/platform/.
#pragma once

namespace platform {

// Installs the filter once; every window opening calls it.
void InstallInputFilter();

}  // namespace platform
