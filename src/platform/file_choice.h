// What a file choice is for: the open and save dialog (file_dialog.h) and
// the byte listing it leads to (byte_listing.h) both take it.
#pragma once

namespace platform {

enum class FileChoice { Open, Save };

}  // namespace platform
