// Saving the main window's inputs as a project file and opening one again:
// the choice lists, the loaded element and the drawings are rebuilt as the
// controls' own changes would rebuild them; no calculation runs.
#pragma once

#include <string>

#include "app/project_file_record.h"

// Asks for a file name and writes the project. ProjectState.Saved is 1
// afterwards only when the file was written and committed; a failure keeps
// the previous file as it was and tells the user.
void SaveProjectFile();
// Opens ProjectState.FilePath, or asks with the open dialog while
// ProjectState.UseOpenDialog is 1. A file that cannot be read whole or is
// damaged changes nothing but showing the message. A project opened counts
// as saved once the field events its replays raised have run (see
// kOpenedProjectItem); a cancelled dialog changes nothing.
void OpenProjectFile();
// Opens a file named on the command line, without a dialog. A file that
// cannot be read leaves ProjectState.FilePath at the project open before.
void OpenCommandLineProject(const std::string& path);

// The item of the menu event an opening queues behind the events of its
// own replays: no toolbar button or shortcut has it.
constexpr int kOpenedProjectItem = 9100;
// Run by that event: what the fields show is the file just opened, unless
// the user changed something since (whose events come after it).
void CountOpenedProjectAsSaved();

// The project as the main window's controls hold it.
ProjectFileRecord CaptureProjectFile();
// The path a save writes to for the name typed in the save dialog.
std::string WithProjectExtension(const std::string& answer);
