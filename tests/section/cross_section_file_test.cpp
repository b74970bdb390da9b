#include "section/editor/cross_section_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue_block.h"
#include "catalogue/catalogue_test_records.h"
#include "catalogue/element_catalogue.h"
#include "catalogue/expected_rows.h"
#include "catalogue/section_load_fields.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "section/editor/cross_section_editor.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor_state.h"
#include "app/analysis_record_fields.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor/section_form_capture.h"
#include "section/editor_fixture.h"
#include "section/editor_session.h"
#include "section/editor_snapshot.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_picture.h"
#include "support/scripted_dialogs.h"
#include "support/endless_files.h"
#include "support/memory_bound.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using catalogue_test::kRippeLayerSize;
using catalogue_test::kRippeLayerStart;
using catalogue_test::RippeK5Z0P0A0150Record;
using section_test::Pad14;

constexpr int W = kCrossSectionWindow;

void PutWord(Bytes& bytes, int at, std::uint32_t word) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(word >> (8 * k));
}
void PutFloat(Bytes& bytes, int at, float value) { PutWord(bytes, at, std::bit_cast<std::uint32_t>(value)); }
void PutLong(Bytes& bytes, int at, std::int32_t value) { PutWord(bytes, at, static_cast<std::uint32_t>(value)); }

struct ShownEditor;
struct OpenCase;

class CrossSectionFileTest : public section_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-vdq");
    ASSERT_FALSE(folder_.empty());
    dialogs_ = &test_support::InstallScriptedDialogs();
    startModel_ = CrossSectionModel;
    ASSERT_TRUE(OpenCrossSectionEditor());
  }
  void TearDown() override {
    platform::SetFileFaultHook({});
    fs::remove_all(folder_);
    EditorFixture::TearDown();
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The Save button with `name` chosen in the dialog; the bytes written.
  Bytes Save(const std::string& name) {
    dialogs_->Answer(PathOf(name));
    OnSaveButton();
    test_support::TakeAllEvents();
    return Read(PathOf(name));
  }
  void Open(const std::string& name) {
    dialogs_->Answer(PathOf(name));
    OnOpenButton();
    test_support::TakeAllEvents();
  }
  Bytes OpenAndSave(const Bytes& file) {
    Write(PathOf("in.vdq"), file);
    Open("in.vdq");
    return Save("out.vdq");
  }
  struct Before {
    CrossSectionModelRecord model;
    std::vector<std::string> controls;
  };
  // The file written as `name` and opened over the five-layer section with
  // the top block; the model and the form before.
  Before OpenOverTopBlockSection(const std::string& name, const Bytes& file);

  // An open refused as a damaged file: the load-failure box after the file
  // dialog, and the model and the form as they were.
  void ExpectRefused(const Before& before) const { ExpectRefused(before.model, before.controls); }
  void ExpectRefused(const CrossSectionModelRecord& before, const std::vector<std::string>& controls) const {
    ASSERT_EQ(dialogs_->Shown().size(), 2u);
    EXPECT_EQ(dialogs_->Last().title, "Information");
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!");
    EXPECT_TRUE(section_test::ModelFields(CrossSectionModel) == section_test::ModelFields(before));
    EXPECT_EQ(section_test::EditorControlSnapshot(), controls);
  }
  // Files of each kind the editor saves, made in the editor, and two
  // written as bytes.
  std::vector<Bytes> ValidFiles();
  ShownEditor OpenOver(const Bytes& before, const Bytes& file, bool din);
  // Closes the editor and opens it anew in the norm given.
  void ReopenEditor(bool din);
  // What opening `files` one after another in a newly opened editor left.
  struct Opened;
  Opened OpenInTurn(std::initializer_list<const Bytes*> files);
  // Each file opened over one of `befores`.
  // The valid files, the readable mutants and a sample of the catalogue,
  // each opened over another.
  std::vector<OpenCase> AllOpenCases();
  void ExpectOpenedAsExpected(const std::vector<OpenCase>& cases);
  int FilesInFolder() const { return int(std::distance(fs::directory_iterator(folder_), fs::directory_iterator())); }

  fs::path folder_;
  test_support::ScriptedDialogHost* dialogs_ = nullptr;
  CrossSectionModelRecord startModel_;
};

// ---------------------------------------------------------------------------
// Sections made in the editor: fields typed, then the model read from them
// as the editor's reads and checks do.

void TypeText(int control, const std::string& text) { platform::SetText(W, control, text); }

// A text without the blanks that right-align it.
std::string Trimmed(const std::string& text) { return text.substr(std::min(text.find_first_not_of(' '), text.size())); }

// A field's number text without the blanks that right-align it.
std::string Shown(int control) { return Trimmed(platform::GetText(W, control)); }

// A new layer count, as a change of the layer-count combo rebuilds the rows.
void RebuildRows(int layers) {
  UpdateLayerRowVisibility();
  platform::SetState(W, kLayerCountCombo, layers - 1);
  BuildLayerRows();
  ReadCrossLayerChecks();
  ReadMaterialSelections();
}

int MessageBoxesShown(const test_support::ScriptedDialogHost& dialogs) {
  int count = 0;
  for (const test_support::ShownBox& box : dialogs.Shown()) count += box.kind == test_support::BoxKind::Message;
  return count;
}

void TypeThicknesses(std::initializer_list<const char*> texts) {
  int i = 1;
  for (const char* text : texts) TypeText(kThicknessField + i++, Pad14(text));
  RecomputeLayerThicknesses();
}

// b1..b6 then f1..f6 of layer i in board-detail mode; the net width is the
// sum of the boards.
void TypeBoards(int i, const std::array<int, 12>& widths) {
  CrossSectionModelRecord& m = CrossSectionModel;
  int net = 0;
  for (int j = 0; j < 12; ++j) {
    TypeText(BoardWidthField(i, j), Pad14(std::to_string(widths[j])));
    m.BoardWidth[j][i] = widths[j];
    if (j < 6) net += widths[j];
  }
  m.NetWidth[i] = float(net);
}

// The contact joints as the editor derives and reads them.
void DeriveContactJoints() {
  ComputeNetAndContactWidths();
  for (int i = 2; i <= CrossSectionModel.LayerCount; ++i) {
    CrossSectionModel.ContactJointWidth[i] = int(platform::WholeValue(platform::GetText(W, kContactJointField + i)));
  }
}

void MarkCrossLayer(int i, int share) {
  platform::SetState(W, kCrossLayerCheck + i, 1);
  ReadCrossLayerChecks();
  TypeText(kCrossLayerShareField + i, Pad14(std::to_string(share)));
  CrossSectionModel.CrossLayerShare[i] = share;
}

void DetailSectionOfFiveLayers() {
  RebuildRows(5);
  TypeThicknesses({"19.0", "26.5", "20.0", "40.5", "25.0"});
  TypeBoards(1, {625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  TypeBoards(2, {120, 134, 125, 0, 0, 0, 8, 122, 116, 0, 0, 0});
  TypeBoards(3, {625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  MarkCrossLayer(3, 50);
  TypeBoards(4, {70, 75, 70, 0, 0, 0, 54, 155, 155, 0, 0, 0});
  TypeBoards(5, {129, 134, 129, 0, 0, 0, 54, 67, 67, 0, 0, 0});
  TypeText(kCrossBoardWidthField + 3, Pad14("115"));
  platform::SetState(W, kCrossBoardCheck + 3, 1);
  TypeText(kAbsorberField, Pad14("24"));
  TypeText(kDimensionLineFieldA, Pad14("2"));
  TypeText(kDimensionLineFieldB, Pad14("5"));
  platform::SetState(W, kFillKindCombo, 1);
  TypeText(kFillAreaField, "303.25");
  CrossSectionModel.ExtraDeadLoad = 1.25f;
  DeriveContactJoints();
}

void WithoutBoardDetail() {
  RebuildRows(4);
  platform::SetState(W, kBoardDetailCheck, 0);
  TypeThicknesses({"19.0", "20.0", "26,5", "40.0"});
  MarkCrossLayer(2, 80);
  const int nets[] = {0, 600, 625, 575, 563};
  const int contacts[] = {0, 0, 600, 575, 563};
  for (int i = 1; i <= 4; ++i) {
    TypeText(kNetWidthField + i, Pad14(std::to_string(nets[i])));
    CrossSectionModel.NetWidth[i] = float(nets[i]);
    TypeText(kContactJointField + i, Pad14(std::to_string(contacts[i])));
    CrossSectionModel.ContactJointWidth[i] = contacts[i];
  }
  platform::SetState(W, kFingerJointTopCheck, 0);
  CrossSectionModel.FingerJointTop = 0;
}

void WithTopBlock() {
  DetailSectionOfFiveLayers();
  platform::SetState(W, kTopCrossLayerCheck, 1);
  TypeText(kTopThicknessField, Pad14("25.5"));
  TypeText(kTopBlockOffsetField, Pad14("54"));
  TypeText(kTopBlockWidthField, Pad14("525"));
  TypeText(kTopBlockShareField, Pad14("50"));
  TypeText(kTopCrossBoardWidthField, Pad14("62"));
  platform::SetState(W, kTopCrossBoardCheck, 1);
}

CrossSectionFileTest::Before CrossSectionFileTest::OpenOverTopBlockSection(const std::string& name,
                                                                           const Bytes& file) {
  ResetEditorToNewSection();
  WithTopBlock();
  Before before{CrossSectionModel, section_test::EditorControlSnapshot()};
  Write(PathOf(name), file);
  dialogs_->Clear();
  Open(name);
  return before;
}

void WithBottomBlock() {
  DetailSectionOfFiveLayers();
  platform::SetState(W, kAcousticBottomCheck, 1);
  TypeText(kBottomThicknessLowField, Pad14("12.0"));
  TypeText(kBottomThicknessHighField, Pad14("20.0"));
  TypeText(kBottomBlockOffsetField, Pad14("0"));
  TypeText(kBottomBlockWidthField, Pad14("625"));
  TypeText(kBottomBlockShareField, Pad14("100"));
  platform::SetState(W, kBottomSlotsCheck, 1);
  TypeText(kCrossBoardWidthField, Pad14("115"));
}

void WithBlockJoint() {
  DetailSectionOfFiveLayers();
  platform::SetState(W, kBlockJointOption + 4, 1);
  platform::SetState(W, kBlockJointOption, 0);
}

// Glulam on layer 4 with "BSSH 640/C30" chosen in its combo.
void WithGlulamLayer() {
  DetailSectionOfFiveLayers();
  platform::SetState(W, kGlulamOption + 4, 1);
  platform::SetState(W, kGlulamOption + 1, 0);
  FillMaterialCombos();
  platform::SetState(W, kMaterialCombo + 4, 1);
  ReadMaterialSelections();
  ReadGlulamOptions();
}

// Layer 1 "Akustik WT", analysed once, so its widths are scaled.
void WithAcousticLayer() {
  WithoutBoardDetail();
  platform::SetState(W, kMaterialCombo + 1, 3);
  ReadMaterialSelections();
  platform::SetState(W, kFingerJointBottomCheck, 0);
  CrossSectionModel.FingerJointBottom = 0;
  CrossSectionModel.NetWidth[1] = 373.5f;
  CrossSectionModel.ContactJointWidth[2] = 299;
  CrossSectionModel.AcousticScaled = 1;
}

TEST_F(CrossSectionFileTest, NewSectionSavesTheDefaultLayout) {
  const Bytes bytes = Save("new.vdq");
  ASSERT_EQ(bytes.size(), 325u);
  const Bytes head = {0x03, 0x00, 0x40, 0x1C, 0x44, 0x00, 0x00, 0x00, 0x00, 0x01};
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), head);
  EXPECT_EQ(dialogs_->Shown().front().title, "Speichern...");
  EXPECT_EQ(dialogs_->Shown().front().filter, "Vendralith Querschnitt (*.vdq)|*.vdq");
  EXPECT_EQ(dialogs_->Shown().front().preset, "");
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
}

TEST_F(CrossSectionFileTest, OneLayerWithoutBoardDetailTakes132Bytes) {
  RebuildRows(1);
  platform::SetState(W, kBoardDetailCheck, 0);
  const Bytes bytes = Save("one.vdq");
  ASSERT_EQ(bytes.size(), 132u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[9], 0);
  EXPECT_EQ(bytes[124], 1);  // "keine Blockfuge"
  EXPECT_EQ(bytes[125], 9);  // marker, then no joint and the fill
}

TEST_F(CrossSectionFileTest, SectionsMadeInTheEditorSaveOpenAndSaveAlike) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<bool(const CrossSectionRecord&)> holds;
  };
  const Case cases[] = {
      {"new section", [] {}, [](const CrossSectionRecord& r) { return r.LayerCount == 3 && r.DetailMode(); }},
      {"without board detail", WithoutBoardDetail,
       [](const CrossSectionRecord& r) { return !r.DetailMode() && r.Layer(2).IsCrossLayer == 1; }},
      {"board detail", DetailSectionOfFiveLayers,
       [](const CrossSectionRecord& r) { return r.DetailMode() && r.CrossBoards[3].Check == 1 && r.Absorber == 24; }},
      {"top block", WithTopBlock,
       [](const CrossSectionRecord& r) { return r.HasTopBlock() && r.TopThickness == 25.5f; }},
      {"bottom block", WithBottomBlock,
       [](const CrossSectionRecord& r) { return r.HasBottomBlock() && r.BottomSlots == 1; }},
      {"block joint", WithBlockJoint,
       [](const CrossSectionRecord& r) { return r.BlockJoints[4] == 1 && r.BlockJoints[0] == 0; }},
      {"glulam layer", WithGlulamLayer,
       [](const CrossSectionRecord& r) { return r.Joints[3].Option == 1 && r.Joints[3].Item == 1; }},
      {"acoustic layer 1", WithAcousticLayer,
       [](const CrossSectionRecord& r) { return r.Layer(1).MaterialIndex == 3 && r.FingerJointBottom == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEditorToNewSection();
    c.make();
    const Bytes first = Save("first.vdq");
    const auto decoded = DecodeCrossSectionRecord(first, RecordSource::File);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(c.holds(decoded->Record));
    EXPECT_EQ(OpenAndSave(first), first);
    EXPECT_EQ(MessageBoxesShown(*dialogs_), 0);
    dialogs_->Clear();
  }
}

// The block fields' texts without the blanks that right-align them: the
// picture reads them as numbers.
SectionPictureInput Unpadded(SectionPictureInput p) {
  for (std::string* text : {&p.TopThickness, &p.TopOffset, &p.TopWidth, &p.TopShare, &p.BottomThicknessLow,
                            &p.BottomThicknessHigh, &p.BottomOffset, &p.BottomWidth, &p.BottomShare}) {
    *text = Trimmed(*text);
  }
  return p;
}

// A file opened in the editor gives the model, the form values and the
// picture's values that the section made from its record alone gives, with
// its picture drawn: the sections of each kind the editor saves, and a
// catalogue record saved as a file.
TEST_F(CrossSectionFileTest, OpenedFileGivesTheSectionMadeFromItsRecord) {
  struct Case {
    const char* name;
    std::function<void()> make;
    bool saved;  // made in the editor and saved, else written as it is
  };
  const Case cases[] = {
      {"new section", [] {}, true},
      {"without board detail", WithoutBoardDetail, true},
      {"board detail", DetailSectionOfFiveLayers, true},
      {"top block", WithTopBlock, true},
      {"bottom block", WithBottomBlock, true},
      {"block joint", WithBlockJoint, true},
      {"glulam layer", WithGlulamLayer, true},
      {"acoustic layer 1", WithAcousticLayer, true},
      {"catalogue record", [this] { Write(PathOf("file.vdq"), RippeK5Z0P0A0150Record()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEditorToNewSection();
    c.make();
    if (c.saved) Save("file.vdq");
    const auto decoded = DecodeCrossSectionRecord(Read(PathOf("file.vdq")), RecordSource::File);
    ASSERT_TRUE(decoded);
    const CrossSectionModelRecord before = CrossSectionModel;
    Open("file.vdq");
    const CrossSectionModelRecord opened = CrossSectionModel;
    const SectionFormInput shown = CaptureSectionForm();
    const SectionPictureInput drawn = Unpadded(CaptureSectionPictureInput());

    CrossSectionModel = before;
    const std::optional<SectionFromRecord> made =
        LoadSectionFromRecord(decoded->Record, RecordSource::File, false, true);
    ASSERT_TRUE(made);
    // The picture keeps the detail blocks' shares in the model.
    DrawCrossSectionWith(made->Picture);
    EXPECT_TRUE(section_test::ModelFields(CrossSectionModel) == section_test::ModelFields(opened));
    EXPECT_EQ(catalogue_test::SectionFormFields().FirstDifference(made->Form, shown), "");
    EXPECT_EQ(catalogue_test::SectionPictureFields().FirstDifference(made->Picture, drawn), "");
    EXPECT_EQ(MessageBoxesShown(*dialogs_), 0);
    dialogs_->Clear();
  }
}

TEST_F(CrossSectionFileTest, SavingUndoesTheAcousticScalingOfLayerOne) {
  WithAcousticLayer();
  const auto decoded = DecodeCrossSectionRecord(Save("acoustic.vdq"), RecordSource::File);
  ASSERT_TRUE(decoded);
  // 373.5 / 0.747 = 500; 299 / 0.747 = 400.27.
  EXPECT_EQ(decoded->Record.Layer(1).NetWidth, 500);
  EXPECT_EQ(decoded->Record.Layer(2).ContactJointWidth, 400);
  EXPECT_EQ(CrossSectionModel.NetWidth[1], 500.0f);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[2], 400);
  EXPECT_EQ(CrossSectionModel.AcousticScaled, 0);
}

TEST_F(CrossSectionFileTest, CatalogueRecordOpensAndSavesByteForByte) {
  EXPECT_EQ(OpenAndSave(RippeK5Z0P0A0150Record()), RippeK5Z0P0A0150Record());
  EXPECT_EQ(platform::GetText(W, kLayerCountCombo), "7");
  EXPECT_EQ(platform::GetText(W, kElementWidthField), Pad14("625"));
  EXPECT_EQ(Shown(kThicknessField + 7), "25.0");
  EXPECT_EQ(platform::GetText(W, kExtraDeadLoadField), Pad14("0.00"));
  EXPECT_EQ(platform::GetText(W, kFillAreaField), "303.00");
  EXPECT_EQ(platform::GetText(W, kMaterialCombo + 6), "BSSH 1320");
  EXPECT_EQ(dialogs_->Shown()[0].title, "Öffnen...");
  EXPECT_EQ(dialogs_->Shown()[0].filter, "Vendralith Querschnitt (*.vdq)|*.vdq");
}

// A file saves in the form the editor gives it.
TEST_F(CrossSectionFileTest, OpenedFileSavesItsNormalisedForm) {
  const int dimensions = catalogue_test::kRippeDimensions;
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    std::function<void(Bytes&)> normalise;
  };
  const Case cases[] = {
      {"first dimension line 39",
       [&](Bytes& b) {
         PutLong(b, dimensions + 4, 39);
         PutLong(b, dimensions + 8, 5);
       },
       [&](Bytes& b) {
         PutLong(b, dimensions + 4, 1);
         PutLong(b, dimensions + 8, 7);
       }},
      {"no block-joint state set", [](Bytes& b) { b[catalogue_test::kRippeBlockJoints] = 0; }, [](Bytes& b) {
         b[catalogue_test::kRippeBlockJoints] = 1;
       }},
      {"unit loads and factors of their own",
       [](Bytes& b) {
         PutFloat(b, 598, 50.0f);  // unit shear
         PutFloat(b, 602, 80.0f);  // unit moment
         PutFloat(b, 606, 4.5f);   // effective length
         PutFloat(b, 610, 2.0f);   // strength factor A
         PutFloat(b, 623, 0.0f);   // material divisor
       },
       [](Bytes& b) {
         PutFloat(b, 598, 100.0f);
         PutFloat(b, 602, 100.0f);
         PutFloat(b, 606, 0.0f);
         PutFloat(b, 610, 1.0f);
         PutFloat(b, 623, 1.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = RippeK5Z0P0A0150Record();
    c.damage(file);
    Bytes expected = file;
    c.normalise(expected);
    EXPECT_EQ(OpenAndSave(file), expected);
  }
  EXPECT_EQ(CrossSectionModel.UnitMoment, 100.0f);
  EXPECT_EQ(CrossSectionModel.MaterialDivisor, 1.0f);
  EXPECT_EQ(CrossSectionModel.StrengthFactorA, 1.0f);
  EXPECT_EQ(CrossSectionModel.EffectiveLength, 0.0f);
}

TEST_F(CrossSectionFileTest, FileNameGetsTheExtensionUnlessItEndsInIt) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  const Case cases[] = {{"plan.vdq", "plan.vdq"},
                        {"plan", "plan.vdq"},
                        {"plan.VDQ", "plan.VDQ.vdq"},
                        {"plan.vdqx", "plan.vdqx"},
                        {"Decke Süd", "Decke Süd.vdq"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogs_->Answer(PathOf(c.chosen));
    OnSaveButton();
    EXPECT_EQ(CrossSectionFileName, PathOf(c.written));
    EXPECT_EQ(Read(PathOf(c.written)).size(), 325u);
    EXPECT_EQ(FilesInFolder(), 1);
    fs::remove(PathOf(c.written));
  }
}

// A name that is no UTF-8 (Latin-1 "Müller" in a Latin-1 folder) is saved
// and opened under its own bytes.
TEST_F(CrossSectionFileTest, NamesInAnyEncodingSaveAndOpen) {
  ASSERT_TRUE(fs::create_directory(folder_ / "Gr\xFCn"));
  const std::string name = "Gr\xFCn/Decke M\xFCller";
  DetailSectionOfFiveLayers();
  dialogs_->Answer(PathOf(name));
  OnSaveButton();
  EXPECT_EQ(CrossSectionFileName, PathOf(name + ".vdq"));
  const Bytes saved = Read(PathOf(name + ".vdq"));
  ASSERT_EQ(saved, Save("plain.vdq"));
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder_ / "Gr\xFCn")) entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"Decke M\xFCller.vdq"});

  ResetEditorToNewSection();
  Open(name + ".vdq");
  EXPECT_EQ(MessageBoxesShown(*dialogs_), 0);
  EXPECT_EQ(Save("again.vdq"), saved);
}

TEST_F(CrossSectionFileTest, CancelledSaveWritesAndShowsNothing) {
  dialogs_->Answer(std::string());
  OnSaveButton();
  EXPECT_EQ(FilesInFolder(), 0);
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(CrossSectionFileName, ".vdq");
}

TEST_F(CrossSectionFileTest, FailedSaveKeepsThePreviousFile) {
  const Bytes previous = {1, 2, 3};
  Write(PathOf("kept.vdq"), previous);
  for (platform::FileStep failing : {platform::FileStep::Write, platform::FileStep::Commit}) {
    platform::SetFileFaultHook([failing](platform::FileStep step) { return step == failing; });
    dialogs_->Clear();
    dialogs_->Answer(PathOf("kept.vdq"));
    OnSaveButton();
    EXPECT_EQ(Read(PathOf("kept.vdq")), previous);
    EXPECT_EQ(FilesInFolder(), 1);
    ASSERT_EQ(dialogs_->Shown().size(), 2u);
    EXPECT_EQ(dialogs_->Last().title, "Information");
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht erstellt werden!");
  }
  platform::SetFileFaultHook({});
  dialogs_->Clear();
  dialogs_->Answer(PathOf("missing folder/plan.vdq"));
  OnSaveButton();
  EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht erstellt werden!");
}

TEST_F(CrossSectionFileTest, DamagedFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
  };
  const int layer = catalogue_test::kRippeLayerStart;
  const Case cases[] = {
      {"layer count 0", [](Bytes& b) { b[0] = 0; }},
      {"layer count 9", [](Bytes& b) { b[0] = 9; }},
      {"material index 5", [=](Bytes& b) { PutLong(b, layer + 4 * 84 + 4, 5); }},
      {"glulam item 4", [](Bytes& b) { b[catalogue_test::kRippeJoints + 11] = 4; }},
      {"empty", [](Bytes& b) { b.clear(); }},
      {"cut in the head", [](Bytes& b) { b.resize(7); }},
      {"cut in layer 5", [](Bytes& b) { b.resize(400); }},
      {"cut before the marker", [](Bytes& b) { b.resize(catalogue_test::kRippeMarker); }},
      {"cut in the joints", [](Bytes& b) { b.resize(catalogue_test::kRippeJoints + 5); }},
      {"cut in the dimension lines", [](Bytes& b) { b.resize(690); }},
  };
  ResetEditorToNewSection();
  WithTopBlock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = RippeK5Z0P0A0150Record();
    c.damage(file);
    Write(PathOf("damaged.vdq"), file);
    const CrossSectionModelRecord before = CrossSectionModel;
    const std::vector<std::string> controls = section_test::EditorControlSnapshot();
    dialogs_->Clear();
    Open("damaged.vdq");
    ExpectRefused(before, controls);
  }
  dialogs_->Clear();
  Open("no such file.vdq");
  EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!");
}

// What is no regular file is refused at once: a device that never ends, a
// pipe that no program writes to, a folder.
TEST_F(CrossSectionFileTest, SpecialFilesAreRefusedAtOnce) {
  ResetEditorToNewSection();
  WithTopBlock();
  test_support::PipeWithoutWriter pipe(PathOf("pipe.vdq"));
  ASSERT_TRUE(pipe.Made());
  const test_support::MemoryBound bound;
  for (const std::string& path : {std::string(test_support::kEndlessDevice), pipe.Path(), folder_.string()}) {
    SCOPED_TRACE(path);
    const CrossSectionModelRecord before = CrossSectionModel;
    const std::vector<std::string> controls = section_test::EditorControlSnapshot();
    dialogs_->Clear();
    dialogs_->Answer(path);
    const auto start = std::chrono::steady_clock::now();
    OnOpenButton();
    test_support::TakeAllEvents();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ExpectRefused(before, controls);
  }
}

// A file of two longitudinal layers in board-detail mode, each 20 mm thick
// with b1, b2 and f2 as given, and nothing in the detail blocks.
Bytes TwoDetailLayers(float elementWidth, std::int32_t b1, std::int32_t b2, std::int32_t f2) {
  catalogue_test::RecordBytes r;
  r.Bytes({2}).Floats({elementWidth, 0.0f}).Bytes({1});
  for (int contact : {0, 625}) {
    r.Longs({0, 0}).Floats({20.0f}).Longs({0, b1, b2, 0, 0, 0, 0, 0, f2, 0, 0, 0, 0, 0, 625, 0, contact, 0});
  }
  r.Floats({100.0f, 100.0f, 0.0f, 1.0f}).Bytes({0}).Floats({1.0f, 0.0f, 1.0f}).Bytes({0});
  r.Bytes({1, 0}).Bytes({9}).Bytes({0, 0});
  r.Bytes({0, 0});                             // no top or bottom block
  r.Bytes({0, 0}).Floats({0.0f});              // fill
  r.Longs({0, 0, 0});                          // absorber, dimension lines
  return r.Take();
}

// Board and joint widths are whole millimetres from 0 to 99 999; widths
// beyond would overflow the sums of the contact widths.
TEST_F(CrossSectionFileTest, BoardWidthsOutsideTheirRangeAreRefused) {
  struct Case {
    const char* name;
    float elementWidth;
    std::int32_t b1, b2, f2;
    bool accepted;
  };
  const Case cases[] = {
      {"ordinary boards", 625.0f, 300, 300, 25, true},
      {"widest boards", 200000.0f, 99999, 99999, 0, true},
      {"board of 100 000 mm", 200000.0f, 100000, 0, 0, false},
      {"joint of 100 000 mm", 200000.0f, 100, 100, 100000, false},
      {"negative joint", 625.0f, 300, 300, -1, false},
      {"overlapping boards of two billion mm", 625.0f, 2000000000, 2000000000, -2000000000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Before before = OpenOverTopBlockSection("widths.vdq", TwoDetailLayers(c.elementWidth, c.b1, c.b2, c.f2));
    if (c.accepted) {
      EXPECT_EQ(MessageBoxesShown(*dialogs_), 0) << dialogs_->Last().text;
      EXPECT_EQ(CrossSectionModel.LayerCount, 2);
      EXPECT_EQ(Shown(BoardWidthField(2, 1)), std::to_string(c.b2));
      continue;
    }
    ExpectRefused(before);
  }
}

// The top cross-layer block, over the whole width unless told, d and the
// cross boards' width as given.
void SetTopBlock(CrossSectionRecord& r, float thickness, std::int32_t boards, float width = 625) {
  r.TopCrossLayer = 1;
  r.TopThickness = thickness;
  r.TopWidth = width;
  r.TopCrossBoards.Width = boards;
}

// Cross boards wider than a metre, a top block wider than a board may be
// (99 999 mm) and layers or blocks thicker than ten metres are no element's:
// the file is refused as a damaged one.
TEST_F(CrossSectionFileTest, CrossBoardsBlocksAndThicknessesOutsideTheirRangeAreRefused) {
  struct Case {
    const char* name;
    std::function<void(CrossSectionRecord&)> set;
  };
  const Case cases[] = {
      {"cross boards of layer 2, 2^27 mm", [](CrossSectionRecord& r) { r.CrossBoards[2].Width = 1 << 27; }},
      {"cross boards of layer 4, 1001 mm", [](CrossSectionRecord& r) { r.CrossBoards[4].Width = 1001; }},
      {"top block's cross boards, 196 609 mm", [](CrossSectionRecord& r) { SetTopBlock(r, 20, 196609); }},
      {"layer 3, 3e9 mm thick", [](CrossSectionRecord& r) { r.Layer(3).Thickness = 3e9f; }},
      {"layer 1, 10 000.5 mm thick", [](CrossSectionRecord& r) { r.Layer(1).Thickness = 10000.5f; }},
      {"top block, 3e9 mm thick", [](CrossSectionRecord& r) { SetTopBlock(r, 3e9f, 62); }},
      {"top block, 196 609 mm wide", [](CrossSectionRecord& r) { SetTopBlock(r, 20, 62, 196609); }},
      {"top block, 1e9 mm wide", [](CrossSectionRecord& r) { SetTopBlock(r, 20, 62, 1e9f); }},
      {"top block, 9.9e12 mm wide", [](CrossSectionRecord& r) { SetTopBlock(r, 20, 62, 9.9e12f); }},
  };
  const std::optional<DecodedCrossSectionRecord> rippe =
      DecodeCrossSectionRecord(RippeK5Z0P0A0150Record(), RecordSource::File);
  ASSERT_TRUE(rippe);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossSectionRecord record = rippe->Record;
    c.set(record);
    ExpectRefused(OpenOverTopBlockSection("sizes.vdq", EncodeCrossSectionRecord(record)));
  }
}

// The contact width of two layers is the sum of the overlaps of their boards:
// b1 = 300 and b2 = 300 after a 25 mm joint in both layers overlap in 600 mm.
TEST_F(CrossSectionFileTest, OpenedBoardsGiveTheirContactWidth) {
  Write(PathOf("contact.vdq"), TwoDetailLayers(625.0f, 300, 300, 25));
  Open("contact.vdq");
  EXPECT_EQ(CrossSectionModel.LayerValueB[1], 600);
  EXPECT_EQ(Shown(kContactJointField + 2), "600");
}

// Three layers without board detail, the middle one a cross layer, and the
// block-joint states given.
Bytes CrossLayerBetween(std::initializer_list<int> blockJoints) {
  catalogue_test::RecordBytes r;
  r.Bytes({3}).Floats({625.0f, 0.0f}).Bytes({0});
  for (int cross : {0, 1, 0}) {
    const std::int32_t contact = cross == 1 ? 0 : 600;
    r.Longs({cross, 0}).Floats({20.0f}).Longs({cross * 50, 625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    r.Longs({625, 0, contact, 0});
  }
  r.Floats({100.0f, 100.0f, 0.0f, 1.0f}).Bytes({0}).Floats({1.0f, 0.0f, 1.0f}).Bytes({0});
  r.Bytes(blockJoints).Bytes({9}).Bytes({0, 0, 0, 0});
  r.Bytes({0, 0}).Floats({0.0f});
  return r.Take();
}

// The block joints beside a cross layer are cleared; with none left on,
// "keine Blockfuge" is, and the file saves that as its first state.
TEST_F(CrossSectionFileTest, BlockJointsClearedBesideACrossLayerLeaveNoBlockJoint) {
  struct Case {
    const char* name;
    std::initializer_list<int> read;
    std::array<int, 3> options;
  };
  const Case cases[] = {
      {"joint below the cross layer", {0, 1, 0}, {1, 0, 0}},
      {"joint above the cross layer", {0, 0, 1}, {1, 0, 0}},
      {"both joints", {0, 1, 1}, {1, 0, 0}},
      {"none", {0, 0, 0}, {1, 0, 0}},
      {"keine Blockfuge and a joint", {1, 1, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = CrossLayerBetween(c.read);
    const Bytes saved = OpenAndSave(file);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(platform::GetState(W, kBlockJointOption + k), c.options[k]) << k;
    ASSERT_EQ(saved.size(), file.size());
    // The three states come before the marker, the two joints and the fill.
    const std::size_t states = file.size() - 3 - 1 - 4 - 6;
    EXPECT_EQ(Bytes(saved.begin() + std::ptrdiff_t(states), saved.begin() + std::ptrdiff_t(states) + 3),
              Bytes(c.options.begin(), c.options.end()));
    EXPECT_EQ(OpenAndSave(saved), saved);
  }
}

std::vector<Bytes> CrossSectionFileTest::ValidFiles() {
  std::vector<Bytes> valid = {RippeK5Z0P0A0150Record(), CrossLayerBetween({0, 1, 0})};
  for (void (*make)() : {WithoutBoardDetail, DetailSectionOfFiveLayers, WithTopBlock, WithBottomBlock,
                         WithGlulamLayer}) {
    ResetEditorToNewSection();
    make();
    valid.push_back(Save("valid.vdq"));
  }
  return valid;
}

// Mutants of the valid files, a few bytes each changed at random, always
// the same ones.
std::vector<Bytes> Mutants(const std::vector<Bytes>& valid) {
  // Values that steer the reader: states, the marker, item and count
  // limits, and the extremes of a signed byte.
  const std::uint8_t telling[] = {0, 1, 2, 3, 4, 8, 9, 0x7F, 0x80, 0xFF};
  std::mt19937 random(4005);
  std::vector<Bytes> mutants;
  for (int mutant = 0; mutant < 240; ++mutant) {
    Bytes file = valid[std::size_t(mutant) % valid.size()];
    for (int change = 0, changes = 1 + int(random() % 3); change < changes; ++change) {
      const std::uint8_t value = random() % 2 == 0 ? telling[random() % std::size(telling)] : std::uint8_t(random());
      file[random() % file.size()] = value;
    }
    mutants.push_back(std::move(file));
  }
  return mutants;
}

// A mutant is refused and leaves the editor as it was, or it opens and the
// form it saves in opens and saves to the same bytes.
TEST_F(CrossSectionFileTest, MutatedFilesAreRefusedOrSaveAlikeTwice) {
  const std::vector<Bytes> mutants = Mutants(ValidFiles());
  int refused = 0;
  int opened = 0;
  for (std::size_t mutant = 0; mutant < mutants.size(); ++mutant) {
    SCOPED_TRACE(mutant);
    Write(PathOf("mutant.vdq"), mutants[mutant]);
    const CrossSectionModelRecord before = CrossSectionModel;
    const std::vector<std::string> controls = section_test::EditorControlSnapshot();
    dialogs_->Clear();
    Open("mutant.vdq");
    if (dialogs_->Last().text == "Datei konnte nicht geladen werden!") {
      ++refused;
      EXPECT_EQ(dialogs_->Shown().size(), 2u);
      EXPECT_TRUE(section_test::ModelFields(CrossSectionModel) == section_test::ModelFields(before));
      EXPECT_EQ(section_test::EditorControlSnapshot(), controls);
      continue;
    }
    ++opened;
    const Bytes first = Save("first.vdq");
    ASSERT_EQ(OpenAndSave(first), first);
  }
  EXPECT_GT(refused, 30);
  EXPECT_GT(opened, 30);
}

// What the user meets after an open: the model, every control of the form,
// the message boxes the open showed and the bytes Save then writes.
struct ShownEditor {
  CrossSectionModelRecord model;
  std::vector<std::string> form;
  std::vector<std::string> boxes;
  Bytes saved;
  // The model the record made, before the form was shown.
  std::optional<CrossSectionModelRecord> made;
};

std::vector<std::string> MessageTexts(const test_support::ScriptedDialogHost& dialogs) {
  std::vector<std::string> texts;
  for (const test_support::ShownBox& box : dialogs.Shown()) {
    if (box.kind == test_support::BoxKind::Message) texts.push_back(box.title + ": " + box.text);
  }
  return texts;
}

// The model a file's record makes over the model before, with the picture
// drawn from it.
std::optional<CrossSectionModelRecord> MadeModel(const Bytes& file, bool din) {
  const auto decoded = DecodeCrossSectionRecord(file, RecordSource::File);
  if (!decoded) return std::nullopt;
  const CrossSectionModelRecord before = CrossSectionModel;
  const std::optional<SectionFromRecord> made = LoadSectionFromRecord(decoded->Record, RecordSource::File, din, !din);
  if (!made) return std::nullopt;
  DrawCrossSectionWith(made->Picture);
  const CrossSectionModelRecord model = CrossSectionModel;
  CrossSectionModel = before;
  return model;
}

// Opens `file` with the Open button in a newly opened editor of the norm
// given, over the section of `before` opened first.
void CrossSectionFileTest::ReopenEditor(bool din) {
  platform::RemoveShortcuts(W);
  platform::CloseWindow(W);
  // The editor builds its first rows from the model.
  CrossSectionModel = startModel_;
  EXPECT_TRUE(OpenCrossSectionEditor());
  platform::SetState(W, kDinOption, din ? 1 : 0);
  platform::SetState(W, kEcOption, din ? 0 : 1);
  LoadMaterialTable();
}

ShownEditor CrossSectionFileTest::OpenOver(const Bytes& before, const Bytes& file, bool din) {
  ReopenEditor(din);
  const auto open = [&](const Bytes& bytes) {
    Write(PathOf("shown.vdq"), bytes);
    Open("shown.vdq");
  };
  open(before);
  dialogs_->Clear();
  CrossSectionInputError = 0;
  const std::optional<CrossSectionModelRecord> made = MadeModel(file, din);
  open(file);
  ShownEditor shown{CrossSectionModel, section_test::EditorFormSnapshot(), MessageTexts(*dialogs_), {}, made};
  shown.saved = Save("shown saved.vdq");
  dialogs_->Clear();
  return shown;
}

// A file opened over another in the EC or the DIN norm; where its boards
// and joints add up, the model is the one its record makes.
struct OpenCase {
  std::string name;
  Bytes before;
  Bytes file;
  bool din;
  bool addUp;
};

// Each file opened over the one `befores` holds before its place, every
// other one in the DIN norm.
std::vector<OpenCase> OpenCases(const std::string& group, const std::vector<Bytes>& files,
                                const std::vector<Bytes>& befores, bool addUp) {
  std::vector<OpenCase> cases;
  for (std::size_t k = 0; k < files.size(); ++k) {
    cases.push_back({group + " " + std::to_string(k), befores[(k + befores.size() - 1) % befores.size()], files[k],
                     k % 2 == 1, addUp});
  }
  return cases;
}

// The mutants the reader takes: a refused one reaches neither way.
std::vector<Bytes> ReadableMutants(const std::vector<Bytes>& valid) {
  std::vector<Bytes> readable;
  for (const Bytes& mutant : Mutants(valid)) {
    if (DecodeCrossSectionRecord(mutant, RecordSource::File)) readable.push_back(mutant);
  }
  return readable;
}

// Every 40th catalogue row of each table as a file, R-0 and fire rows, of
// every layer count. Some rows hold a contact joint wider than a net width
// beside it, which the editor's check narrows after the open.
std::vector<Bytes> CatalogueSample() {
  EXPECT_TRUE(LoadBuiltInCatalogue());
  const std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  std::vector<Bytes> files;
  for (const auto& table : ElementCatalogue.Tables) {
    for (std::size_t row = 0; row < table.size(); row += 40) {
      const auto at = std::span(block).subspan(std::size_t(table[row].RecordStart));
      const auto decoded = DecodeCrossSectionRecord(at, RecordSource::Catalogue);
      if (decoded) files.emplace_back(at.begin(), at.begin() + std::ptrdiff_t(decoded->Size));
    }
  }
  return files;
}

// The board edges are the editor's working values of the contact widths:
// the section keeps the contact widths only.
void ExpectModelAsMade(const ShownEditor& shown) {
  if (!shown.made) return;
  CrossSectionModelRecord made = *shown.made;
  made.BoardLeftEdge = shown.model.BoardLeftEdge;
  made.BoardRightEdge = shown.model.BoardRightEdge;
  EXPECT_EQ(project_test::CrossSectionModelFields().FirstDifference(shown.model, made), "");
}

// The message boxes an open showed, readable in one column: "no box", or
// each box's title and text, the line breaks written as \r and \n.
std::string BoxesColumn(const std::vector<std::string>& boxes) {
  if (boxes.empty()) return "no box";
  std::string column;
  for (const std::string& box : boxes) {
    if (!column.empty()) column += " | ";
    for (char c : box) column += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return column;
}

std::string Hex(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

// One line of the expected opened forms: the case, digests of the whole
// model and of every control of the form, the message boxes shown and a
// digest of the bytes Save writes.
std::string OpenedLine(const std::string& name, const ShownEditor& shown) {
  test_support::record_fields::Digest model;
  project_test::CrossSectionModelFields().AddTo(model, shown.model);
  test_support::record_fields::Digest form;
  for (const std::string& control : shown.form) form.Add(control);
  test_support::record_fields::Digest saved;
  for (std::uint8_t byte : shown.saved) saved.Add(byte);
  return name + "\t" + Hex(model.Value()) + "\t" + Hex(form.Value()) + "\t" + BoxesColumn(shown.boxes) + "\t" +
         Hex(saved.Value());
}

constexpr std::array<const char*, 5> kOpenedColumns = {"case", "model", "form", "boxes", "saved bytes"};

std::string OpenedFormsPath() { return std::string(KVT_SOURCE_DIR) + "/tests/section/opened_forms.tsv"; }

std::vector<OpenCase> CrossSectionFileTest::AllOpenCases() {
  const std::vector<Bytes> valid = ValidFiles();
  const std::vector<Bytes> catalogue = CatalogueSample();
  std::vector<OpenCase> cases = OpenCases("valid", valid, valid, true);
  for (OpenCase& c : OpenCases("mutant", ReadableMutants(valid), valid, false)) cases.push_back(std::move(c));
  for (OpenCase& c : OpenCases("catalogue", catalogue, catalogue, false)) cases.push_back(std::move(c));
  return cases;
}

// The cases opened and saved as tests/section/opened_forms.tsv expects. The
// file holds what the Open button gave when it replayed each record into the
// form field by field, in the model, form, boxes and saved bytes, but for a
// file with a third cross layer, which the replay loaded with that layer
// turned into a longitudinal one and which is refused now, and for what the
// replay kept of the section opened before where the file sets nothing:
// the opened section starts from a new form.
void CrossSectionFileTest::ExpectOpenedAsExpected(const std::vector<OpenCase>& cases) {
  std::ifstream in(OpenedFormsPath());
  ASSERT_TRUE(in);
  std::map<std::string, std::string> expected;
  for (std::string line; std::getline(in, line);) expected[line.substr(0, line.find('\t'))] = line;
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownEditor shown = OpenOver(c.before, c.file, c.din);
    EXPECT_EQ(catalogue_test::FirstColumnDifference(expected[c.name], OpenedLine(c.name, shown), kOpenedColumns), "");
    if (c.addUp) ExpectModelAsMade(shown);
  }
}

TEST_F(CrossSectionFileTest, FilesOpenAsExpected) {
  const std::vector<Bytes> valid = ValidFiles();
  ExpectOpenedAsExpected(OpenCases("valid", valid, valid, true));
}

TEST_F(CrossSectionFileTest, MutatedAndCatalogueFilesOpenAsExpected) {
  std::vector<OpenCase> cases = AllOpenCases();
  std::erase_if(cases, [](const OpenCase& c) { return c.name.starts_with("valid"); });
  ExpectOpenedAsExpected(cases);
}

// The form without the hidden rows beyond the section's n layers and the
// hidden frames (7300 on) of a larger table: they wait unseen until a larger
// layer count builds them anew.
std::vector<std::string> RowsInUse(const std::vector<std::string>& form, int n) {
  // number|text|state|enabled|shown|items...
  const auto field = [](const std::string& line, int k) {
    std::size_t from = 0;
    for (int i = 0; i < k; ++i) from = line.find('|', from) + 1;
    return line.substr(from, line.find('|', from) - from);
  };
  // The layer a control's row belongs to; the joint above layer i counts
  // with layer i + 1. 0 for the controls beside the rows.
  const auto layer = [](int control) {
    if (control / 10 == kBlockJointOption / 10 || control / 10 == kGlulamOption / 10) return control % 10 + 1;
    const bool row = (control >= kLayerLabel && control < 5300) || control / 10 == kCrossBoardWidthField / 10 ||
                     control / 10 == kCrossBoardCheck / 10;
    if (row) return control % 10;
    return control / 100 == 73 ? 9 : 0;
  };
  std::vector<std::string> kept;
  for (const std::string& line : form) {
    if (layer(std::stoi(field(line, 0))) > n && field(line, 4) == "0") continue;
    kept.push_back(line);
  }
  return kept;
}

// The first control that differs between two forms, as both show it.
std::string FirstDifferentControl(const std::vector<std::string>& form, const std::vector<std::string>& expected) {
  for (std::size_t k = 0; k < std::max(form.size(), expected.size()); ++k) {
    const std::string shown = k < form.size() ? form[k] : "(none)";
    const std::string wanted = k < expected.size() ? expected[k] : "(none)";
    if (shown != wanted) return shown + " instead of " + wanted;
  }
  return "";
}

// What an open leaves that may not depend on what was open before: every
// control of the form (the detail blocks' fields and the total height among
// them), the detail blocks the editor counts as shown, and the model.
struct CrossSectionFileTest::Opened {
  std::vector<std::string> form;
  std::int32_t topBlockShown = 0;
  std::int32_t bottomBlockShown = 0;
  CrossSectionModelRecord model;
  bool refused = false;  // a third cross layer: the form stays as it was
};

CrossSectionFileTest::Opened CrossSectionFileTest::OpenInTurn(std::initializer_list<const Bytes*> files) {
  ReopenEditor(false);
  for (const Bytes* file : files) {
    Write(PathOf("turn.vdq"), *file);
    dialogs_->Clear();
    Open("turn.vdq");
  }
  Opened opened{RowsInUse(section_test::EditorFormSnapshot(), CrossSectionModel.LayerCount),
                CrossSectionEditorLayout.TopBlockShown,
                CrossSectionEditorLayout.BottomBlockShown, CrossSectionModel};
  for (const test_support::ShownBox& box : dialogs_->Shown()) opened.refused |= box.text == "Maximal 2 Querlagen möglich!";
  return opened;
}

// A record cut short in its third layer, so that the marker reads as 0, of
// three layers with board detail; byte 9 holds the board-detail mode.
Bytes UnmarkedRecord(bool boardDetail) {
  std::ifstream in(std::string(KVT_SOURCE_DIR) + "/tests/section/unmarked_record_board_detail.vdq", std::ios::binary);
  Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(file.size(), 296u);
  if (file.size() > 9) file[9] = boardDetail ? 1 : 0;
  return file;
}

// A file opened over another gives what it gives in a new editor: nothing
// of the section before shows, also where the file sets nothing (after a
// missing marker) or the picture draws no totals (without board detail).
// Each of the valid files and the unmarked records is opened over each of
// them; a sample of the readable mutants and of the catalogue over the
// unmarked records and one valid file.
TEST_F(CrossSectionFileTest, FileOpensAsInANewEditorWhateverWasOpenBefore) {
  const std::vector<Bytes> valid = ValidFiles();
  std::vector<Bytes> befores = valid;
  befores.push_back(UnmarkedRecord(true));
  befores.push_back(UnmarkedRecord(false));
  std::vector<Bytes> files = befores;
  const std::vector<Bytes> mutants = ReadableMutants(valid);
  for (std::size_t k = 0; k < mutants.size(); k += 30) files.push_back(mutants[k]);
  const std::vector<Bytes> catalogue = CatalogueSample();
  for (std::size_t k = 0; k < catalogue.size(); k += 25) files.push_back(catalogue[k]);
  for (std::size_t f = 0; f < files.size(); ++f) {
    const Opened alone = OpenInTurn({&files[f]});
    if (alone.refused) continue;
    for (std::size_t b = 0; b < befores.size(); ++b) {
      if (f >= befores.size() && b < valid.size() && b != f % valid.size()) continue;
      SCOPED_TRACE("file " + std::to_string(f) + " over file " + std::to_string(b));
      const Opened over = OpenInTurn({&befores[b], &files[f]});
      EXPECT_EQ(FirstDifferentControl(over.form, alone.form), "");
      EXPECT_EQ(over.topBlockShown, alone.topBlockShown);
      EXPECT_EQ(over.bottomBlockShown, alone.bottomBlockShown);
      EXPECT_EQ(project_test::CrossSectionModelFields().FirstDifference(over.model, alone.model), "");
    }
  }
}

// The fill-kind list of a record that ends before its fill follows the
// editor's rule: enabled with board detail only.
TEST_F(CrossSectionFileTest, UnmarkedRecordEnablesTheFillListByItsBoardDetail) {
  for (const bool boardDetail : {true, false}) {
    SCOPED_TRACE(boardDetail);
    ReopenEditor(false);
    Write(PathOf("unmarked.vdq"), UnmarkedRecord(boardDetail));
    Open("unmarked.vdq");
    EXPECT_EQ(platform::GetState(W, kBoardDetailCheck), boardDetail ? 1 : 0);
    EXPECT_EQ(platform::IsEnabled(W, kFillKindCombo), boardDetail);
    EXPECT_EQ(platform::GetState(W, kFillKindCombo), 0);
  }
}

// A file with three cross layers is refused with the editor's message, and
// the section shown before stays in the model and the form.
TEST_F(CrossSectionFileTest, ThirdCrossLayerIsRefusedAndChangesNothing) {
  Bytes file = RippeK5Z0P0A0150Record();
  for (int i : {2, 4, 6}) PutLong(file, kRippeLayerStart + (i - 1) * kRippeLayerSize, 1);
  const Before before = OpenOverTopBlockSection("three.vdq", file);
  ASSERT_EQ(dialogs_->Shown().size(), 2u);
  EXPECT_EQ(dialogs_->Last().title, "Achtung");
  EXPECT_EQ(dialogs_->Last().text, "Maximal 2 Querlagen möglich!");
  EXPECT_EQ(project_test::CrossSectionModelFields().FirstDifference(CrossSectionModel, before.model), "");
  EXPECT_EQ(section_test::EditorControlSnapshot(), before.controls);
}

// What was read before a wrong marker stays; the rest keeps the reset form.
TEST_F(CrossSectionFileTest, WrongMarkerLoadsTheLayersOnly) {
  WithTopBlock();
  Bytes file = RippeK5Z0P0A0150Record();
  file[catalogue_test::kRippeMarker] = 8;
  Write(PathOf("marker.vdq"), file);
  dialogs_->Clear();
  Open("marker.vdq");
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(CrossSectionModel.LayerCount, 7);
  EXPECT_EQ(CrossSectionModel.Thickness[4], 26.5f);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[7], 335);
  EXPECT_EQ(platform::GetState(W, kBlockJointOption), 1);
  EXPECT_EQ(platform::GetState(W, kGlulamOption + 6), 0);
  EXPECT_EQ(platform::GetText(W, kMaterialCombo + 6), "GL24h");
  EXPECT_EQ(platform::GetState(W, kTopCrossLayerCheck), 0);
  EXPECT_EQ(platform::GetState(W, kFillKindCombo), 0);
  EXPECT_EQ(platform::GetText(W, kFillAreaField), "");
  // The reset form's empty dimension lines, normalised after the open.
  EXPECT_EQ(platform::GetText(W, kDimensionLineFieldA), Pad14(""));
}

// A scaled section in the model must not make the opened one count as
// scaled: its acoustic layer 1 would then be analysed at full width and its
// next save would divide the typed widths by 0.747.
TEST_F(CrossSectionFileTest, OpenedFileCountsAsUnscaled) {
  WithAcousticLayer();
  Write(PathOf("plain.vdq"), RippeK5Z0P0A0150Record());
  Open("plain.vdq");
  EXPECT_EQ(CrossSectionModel.AcousticScaled, 0);
  dialogs_->Answer(std::string());
  CrossSectionModel.AcousticScaled = 1;
  OnOpenButton();  // cancelled: the section in the editor stays as it is
  EXPECT_EQ(CrossSectionModel.AcousticScaled, 1);
}

TEST_F(CrossSectionFileTest, CancelledOpenOnlyForgetsTheCrossLayerMarks) {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.CrossLayerMarkCount = 2;
  m.CrossLayerMarks = {0, 3, 5, 0};
  m.FirstBearingLayer = 2;
  m.BottomSkipLayers = 1;
  m.AcousticBottomLayer = 1;
  m.Thickness[2] = 33;
  dialogs_->Answer(std::string());
  OnOpenButton();
  EXPECT_EQ(m.CrossLayerMarkCount, 0);
  EXPECT_EQ(m.CrossLayerMarks[1], 0);
  EXPECT_EQ(m.CrossLayerMarks[2], 0);
  EXPECT_EQ(m.FirstBearingLayer, 1);
  EXPECT_EQ(m.BottomSkipLayers, 0);
  EXPECT_EQ(m.AcousticBottomLayer, 0);
  EXPECT_EQ(m.Thickness[2], 33.0f);
  EXPECT_EQ(CrossSectionFileName, "");
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
}

// ---------------------------------------------------------------------------
// The whole way through the editor's buttons, as a user goes it.

class CrossSectionFileSessionTest : public section_test::EditorSession {
 protected:
  void SetUp() override {
    EditorSession::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-session");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    fs::remove_all(folder_);
    EditorSession::TearDown();
  }

  fs::path folder_;
};

// A four-layer section in board-detail mode with a cross layer, the top
// block, fill, absorber and dimension lines, typed field by field. The
// thicknesses are typed as the editor shows them; board-detail mode goes off
// and on again, which brings up the detail blocks' checks.
void TypeDetailSection() {
  using S = section_test::EditorSession;
  S::ChooseLayerCount(4);
  S::Click(kBoardDetailCheck);
  S::Click(kBoardDetailCheck);
  const char* thickness[] = {"19.0", "26.5", "20.0", "40.0"};
  for (int i = 1; i <= 4; ++i) S::Enter(kThicknessField + i, thickness[i - 1], kElementWidthField);
  S::Click(kCrossLayerCheck + 3);
  S::Enter(kCrossLayerShareField + 3, "50", kElementWidthField);
  S::Enter(kCrossBoardWidthField + 3, "115", kElementWidthField);
  S::Click(kCrossBoardCheck + 3);
  // b1..b3 and f1..f3 of the longitudinal layers.
  const int boards[][6] = {{625, 0, 0, 0, 0, 0}, {120, 134, 125, 8, 122, 116}, {}, {129, 134, 129, 54, 67, 67}};
  for (int i : {1, 2, 4}) {
    for (int k = 0; k < 3; ++k) {
      S::Enter(BoardWidthField(i, k), std::to_string(boards[i - 1][k]), kElementWidthField);
      S::Enter(BoardWidthField(i, 6 + k), std::to_string(boards[i - 1][3 + k]), kElementWidthField);
    }
  }
  S::Enter(kExtraDeadLoadField, "1,5", kElementWidthField);
  S::Click(kTopCrossLayerCheck);
  S::Enter(kTopThicknessField, "25,5", kElementWidthField);
  S::Enter(kTopBlockOffsetField, "54", kElementWidthField);
  S::Enter(kTopBlockWidthField, "525", kElementWidthField);
  S::Enter(kTopBlockShareField, "50", kElementWidthField);
  S::Choose(kFillKindCombo, 2);
  S::Enter(kFillAreaField, "303,25", kElementWidthField);
  S::Enter(kAbsorberField, "24", kElementWidthField);
  S::Enter(kDimensionLineFieldA, "2", kElementWidthField);
  S::Enter(kDimensionLineFieldB, "4", kElementWidthField);
}

// The finger-joint flags saved are those the checks show, and an opened
// file shows the flags it holds: in a new section with the flags an element
// loaded in the main window left in the model (its record's 0), with each
// check ticked and unticked, and with the acoustic board as layer 1, which
// takes the bottom joint away.
TEST_F(CrossSectionFileSessionTest, FingerJointsAreSavedAsShownAndShownAsSaved) {
  struct Case {
    const char* name;
    std::vector<int> clicks;
    bool acoustic;
    int bottom;
    int top;
  };
  const Case cases[] = {
      {"untouched", {}, false, 1, 1},
      {"top unticked", {kFingerJointTopCheck}, false, 1, 0},
      {"bottom unticked", {kFingerJointBottomCheck}, false, 0, 1},
      {"both unticked, top ticked again",
       {kFingerJointTopCheck, kFingerJointBottomCheck, kFingerJointTopCheck},
       false,
       0,
       1},
      {"acoustic layer 1", {}, true, 0, 1},
  };
  CrossSectionModel.FingerJointBottom = 0;
  CrossSectionModel.FingerJointTop = 0;
  OpenEditorFromMainWindow();
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (k > 0) {
      CrossSectionModel.FingerJointBottom = 0;
      CrossSectionModel.FingerJointTop = 0;
      Click(kNewButton);
    }
    ASSERT_EQ(State(kFingerJointBottomCheck), 1);
    ASSERT_EQ(State(kFingerJointTopCheck), 1);
    if (c.acoustic) Choose(kMaterialCombo + 1, kAcousticBoardItem);
    for (int check : c.clicks) Click(check);
    EXPECT_EQ(State(kFingerJointBottomCheck), c.bottom);
    EXPECT_EQ(State(kFingerJointTopCheck), c.top);

    const std::string path = (folder_ / ("section" + std::to_string(k++))).string();
    dialogs_->Answer(path);
    Click(kSaveButton);
    std::ifstream in(path + ".vdq", std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto saved = DecodeCrossSectionRecord(bytes, RecordSource::File);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Record.FingerJointBottom, c.bottom);
    EXPECT_EQ(saved->Record.FingerJointTop, c.top);

    Click(kNewButton);
    dialogs_->Answer(path + ".vdq");
    Click(kOpenButton);
    EXPECT_EQ(State(kFingerJointBottomCheck), c.bottom);
    EXPECT_EQ(State(kFingerJointTopCheck), c.top);
    EXPECT_EQ(CrossSectionModel.FingerJointBottom, c.bottom);
    EXPECT_EQ(CrossSectionModel.FingerJointTop, c.top);
  }
  for (const auto& box : dialogs_->Shown()) {
    EXPECT_TRUE(box.title == "Speichern..." || box.title == "Öffnen...") << box.title << ": " << box.text;
  }
}

TEST_F(CrossSectionFileSessionTest, SavedSectionOpensAgainAfterNew) {
  OpenEditorFromMainWindow();
  TypeDetailSection();
  ASSERT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  ASSERT_EQ(CrossSectionInputError, 0);
  const CrossSectionModelRecord typed = CrossSectionModel;
  const std::vector<std::string> typedControls = section_test::EditorControlSnapshot();

  const std::string path = (folder_ / "Decke").string();
  dialogs_->Answer(path);
  Click(kSaveButton);
  ASSERT_TRUE(fs::exists(path + ".vdq"));
  Click(kNewButton);
  ASSERT_EQ(CrossSectionModel.LayerCount, 3);
  dialogs_->Answer(path + ".vdq");
  Click(kOpenButton);

  ASSERT_EQ(dialogs_->Shown().size(), 2u) << dialogs_->Last().text;
  EXPECT_EQ(dialogs_->Shown()[1].title, "Öffnen...");
  EXPECT_EQ(CrossSectionInputError, 0);
  // The reader refreshes every layer, so the outer layers, which cannot be
  // cross layers, get the default cross-board width of 62 mm; the thickness
  // texts are the fields' texts at the last read, padded or not.
  CrossSectionModelRecord expected = typed;
  expected.CrossBoardWidth[1] = 62;
  expected.CrossBoardWidth[4] = 62;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Trimmed(CrossSectionModel.ThicknessText[i]), Trimmed(typed.ThicknessText[i])) << i;
    expected.ThicknessText[i] = CrossSectionModel.ThicknessText[i];
  }
  EXPECT_TRUE(section_test::ModelFields(CrossSectionModel) == section_test::ModelFields(expected));
  EXPECT_EQ(section_test::EditorControlSnapshot(), typedControls);
  // A few of the values as typed, in the editor's form.
  EXPECT_EQ(CrossSectionModel.Thickness[2], 26.5f);
  EXPECT_EQ(CrossSectionModel.ExtraDeadLoad, 1.5f);
  EXPECT_EQ(CrossSectionModel.FillKind, 2);
  EXPECT_EQ(Text(kTopThicknessField), Pad14("25.5"));
  EXPECT_EQ(Text(kFillAreaField), "303.25");
  EXPECT_EQ(State(kCrossBoardCheck + 3), 1);
}

}  // namespace
