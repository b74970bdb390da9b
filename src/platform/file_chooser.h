// The byte listing of one folder, for the names the toolkit's file dialog
// leaves out (it lists only names that are valid UTF-8): the dialog offers
// it for a folder that holds such names. It lists the folder's subfolders
// and the files `patterns` lets through ("*.kvt;*.kv2") by their bytes, so
// that a Latin-1 name from an old archive can be picked, entered and
// answered under exactly its bytes. Its texts are the toolkit's file
// dialog's, in the loaded stock language.
// Defined in file_chooser.cpp.
#pragma once

#include <string>

#include "platform/file_dialog.h"

class QWidget;

namespace platform {

// The chosen path's bytes, "" when cancelled. Save asks as MayReplace does.
std::string ChooseByBytes(QWidget* parent, FileChoice choice, const std::string& title, const std::string& folder,
                          const std::string& patterns);

// Whether a save may answer `path`: true when it replaces no file or the
// user agreed. The program adds `extension` (".kvt", or "") to a name saved
// without it, so a typed "Decke" replaces "Decke.kvt": asked about is the
// file that exists of the two.
bool MayReplace(QWidget* parent, const std::string& title, const std::string& path, const std::string& extension);

// ".kvt" for "*.kvt"; "" for "*.*" and for patterns of more.
std::string PlainExtension(const std::string& patterns);

}  // namespace platform
