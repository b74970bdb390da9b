// The byte listing of one folder, for the names the toolkit's file dialog
// leaves out (it lists only names that are valid UTF-8): the dialog offers
// it for a folder that holds such names. It lists the folder's subfolders
// and the files `patterns` lets through ("*.kvt;*.kv2") by their bytes, so
// that a Latin-1 name from an old archive can be picked, entered and
// answered under exactly its bytes. Its texts are the toolkit's file
// dialog's, in the loaded stock language; its sizes and dates are written
// as the default locale writes them, which the dialog makes the interface
// language's while it is open.
// Defined in byte_listing.cpp.
#pragma once

#include <QtGlobal>
#include <string>

#include "platform/file_choice.h"

class QDateTime;
class QString;
class QWidget;

namespace platform {

// The chosen path's bytes, "" when cancelled. `proposedName` (bytes, "" for
// none) is the name in `folder` offered in the name field. Open answers only
// a file that exists; Save asks as MayReplace does.
std::string ChooseByBytes(QWidget* parent, FileChoice choice, const std::string& title, const std::string& folder,
                          const std::string& patterns, const std::string& proposedName);

// A file's size and its time of change as a listing shows them, in the
// default locale ("256 octets", "13.12.2026 20:47": the year whole).
QString FileSizeText(qint64 bytes);
QString FileDateText(const QDateTime& modified);

// Whether a save may answer `path`: true when it replaces no file or the
// user agreed. The program adds `extension` (".kvt", or "") to a name saved
// without it, so a typed "Decke" replaces "Decke.kvt": asked about is the
// file that exists of the two.
bool MayReplace(QWidget* parent, const std::string& title, const std::string& path, const std::string& extension);

// ".kvt" for "*.kvt"; "" for "*.*" and for patterns of more.
std::string PlainExtension(const std::string& patterns);

}  // namespace platform
