#include "section/editor/cross_section_file.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "section/editor/cross_section_record_capture.h"
#include "section/editor/editor_section_view.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/picture/form_window.h"

namespace {

constexpr const char* kFileFilter = "Vendralith Querschnitt (*.vdq)|*.vdq";
constexpr const char* kExtension = ".vdq";
constexpr const char* kMessageTitle = "Information";
constexpr const char* kNotCreated = "Datei konnte nicht erstellt werden!";
constexpr const char* kNotLoaded = "Datei konnte nicht geladen werden!";

// Width factor of the acoustic layer 1 in the analysis; the file holds the
// unscaled widths.
constexpr double kAcousticWidthFactor = 0.747;

void UndoAcousticScaling() {
  CrossSectionModelRecord& m = CrossSectionModel;
  if (platform::GetState(EditorWindow(), kMaterialCombo + 1) != kAcousticBoardItem || m.AcousticScaled != 1) return;
  m.NetWidth[1] = static_cast<float>(m.NetWidth[1] / kAcousticWidthFactor);
  m.ContactJointWidth[2] = platform::NearestInt(m.ContactJointWidth[2] / kAcousticWidthFactor);
  m.AcousticScaled = 0;
}

// ".vdq" is searched case-sensitively in the last five characters, so
// "plan.vdq" and "plan.vdqx" keep their names and "plan.VDQ" does not.
std::string WithExtension(const std::string& name) {
  if (platform::RightChars(name, 5).find(kExtension) != std::string::npos) return name;
  return name + kExtension;
}

bool WriteBytes(const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t byte : bytes) {
    if (!platform::WriteByte(kCrossSectionFile, static_cast<std::int8_t>(byte))) return false;
  }
  return true;
}

}  // namespace

void SaveCrossSectionFile() {
  UndoAcousticScaling();
  CrossSectionFileName = WithExtension(CrossSectionFileName);
  if (CrossSectionFileName == kExtension) return;
  const std::vector<std::uint8_t> bytes = EncodeCrossSectionRecord(CaptureCrossSectionRecord());
  if (!platform::CreateFile(kCrossSectionFile, CrossSectionFileName)) {
    platform::MessageBox(kMessageTitle, kNotCreated);
    return;
  }
  // Closing replaces the previous file only when every write succeeded.
  const bool written = WriteBytes(bytes);
  const bool committed = platform::CloseFile(kCrossSectionFile);
  if (!written || !committed) platform::MessageBox(kMessageTitle, kNotCreated);
}

std::optional<CrossSectionRecord> ReadCrossSectionFile() {
  if (CrossSectionFileName.empty()) return std::nullopt;
  if (!platform::OpenFileForReading(kCrossSectionFile, CrossSectionFileName)) {
    platform::MessageBox(kMessageTitle, kNotLoaded);
    return std::nullopt;
  }
  // Bytes beyond the longest layout are never read.
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < kLongestCrossSectionRecord && !platform::AtEndOfFile(kCrossSectionFile)) {
    bytes.push_back(static_cast<std::uint8_t>(platform::ReadByte(kCrossSectionFile)));
  }
  platform::CloseFile(kCrossSectionFile);
  const std::optional<DecodedCrossSectionRecord> decoded = DecodeCrossSectionRecord(bytes, RecordSource::File);
  if (!decoded) {
    platform::MessageBox(kMessageTitle, kNotLoaded);
    return std::nullopt;
  }
  return decoded->Record;
}

// The whole file is read and checked before the editor changes, so a file
// that cannot be used leaves the editor as it was. The file holds unscaled
// widths: the analysis scales an acoustic layer 1 of the opened section
// afresh.
void OnOpenButton() {
  CrossSectionFileName = platform::OpenFileDialog("Öffnen...", "", kFileFilter);
  if (CrossSectionFileName.empty()) {
    ClearSectionMarks();
    return;
  }
  const std::optional<CrossSectionRecord> record = ReadCrossSectionFile();
  if (record) OpenRecordInEditor(*record);
}

void OnSaveButton() {
  // A section opened or saved before is proposed; the start name is none.
  const std::string proposed = CrossSectionFileName.starts_with('/') ? CrossSectionFileName : "";
  CrossSectionFileName = platform::SaveFileDialog("Speichern...", proposed, kFileFilter);
  SaveCrossSectionFile();
}
