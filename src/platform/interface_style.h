// The toolkit style the program's controls are drawn in.
#pragma once

namespace platform {

// Installs the interface style on the application; called once, at start.
void InstallInterfaceStyle();

}  // namespace platform
