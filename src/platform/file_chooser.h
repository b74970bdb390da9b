// The dialog host's open and save dialog: a modal chooser of our own that
// lists folders by their bytes (folders.h), so that any name the file
// system holds can be picked, and answers the chosen path's bytes. Its
// texts are the toolkit's file dialog's, in the loaded stock language.
// Defined in file_chooser.cpp.
#pragma once

#include <string>

class QWidget;

namespace platform {

enum class FileChoice { Open, Save };

// filter: "Description|*.a;*.b|…", the first entry chosen at the start.
// The chooser opens at the folder of `initialName` when it names one, else
// at the folder of the last file chosen, else at the working folder, and
// shows the name part in its name field. Open answers a name that does not
// exist as typed; Save asks before it answers a name whose file exists, also
// when that file is the name with the chosen type's extension added, as the
// program adds it. Neither adds an extension. "" when cancelled.
std::string ChooseFile(QWidget* parent, FileChoice choice, const std::string& title,
                       const std::string& initialName, const std::string& filter);

}  // namespace platform
