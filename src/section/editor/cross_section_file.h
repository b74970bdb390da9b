// The cross-section file (".vdq"): one layered cross-section of the editor in
// the record layout, written by the editor's Save button and read back by its
// Open button. The file name is CrossSectionFileName.
#pragma once

#include <optional>

#include "section/model/cross_section_record.h"

// File number of the cross-section file.
constexpr int kCrossSectionFile = 111;

// Writes the editor's cross-section to CrossSectionFileName, with ".vdq"
// appended where the name does not end in it; a name that is ".vdq" alone
// (a cancelled dialog) writes nothing. The acoustic scaling of layer 1 is
// undone in the model first. The previous file is replaced only when every
// write succeeded; otherwise "Datei konnte nicht erstellt werden!".
void SaveCrossSectionFile();

// Reads the whole file CrossSectionFileName and checks its layout; nothing,
// after the message "Datei konnte nicht geladen werden!", when it cannot be
// opened, ends early or holds a value the editor cannot show. Changes
// nothing else.
std::optional<CrossSectionRecord> ReadCrossSectionFile();

// Reactions of the editor's Open (444) and Save (666) buttons.
void OnOpenButton();
void OnSaveButton();
