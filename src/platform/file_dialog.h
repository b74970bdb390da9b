// The dialog host's open and save dialog: the toolkit's own file dialog (its
// widget form, which speaks the loaded stock language and belongs to the
// program window), with its state kept across runs in the program's
// settings file alone, and a way to the names it cannot list
// (byte_listing.h).
// Defined in file_dialog.cpp.
#pragma once

#include <string>

#include "platform/file_choice.h"

class QWidget;

namespace platform {

// filter: "Description|*.a;*.b|…", the first entry chosen at the start.
// The dialog opens at the folder of `initialName` and proposes its name
// part when it names a file, else at the folder of the last file chosen
// (kept across runs), else at the working folder. A proposal whose bytes
// are no UTF-8 opens the byte listing at its folder instead, as the
// toolkit's dialog can neither show nor answer it. Open answers only a
// file that exists; Save asks before it answers a name whose file exists,
// also when that file is the name with the chosen type's extension added,
// as the program adds it. Neither adds an extension. The answer is the
// path's bytes, "" when cancelled.
std::string ChooseFile(QWidget* parent, FileChoice choice, const std::string& title,
                       const std::string& initialName, const std::string& filter);

}  // namespace platform
