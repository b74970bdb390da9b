#include "section/model/cross_section_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue_test_records.h"
#include "platform/controls.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/cross_section_file.h"
#include "section/editor_fixture.h"
#include "section/editor_snapshot.h"
#include "section/model/cross_section_model.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using catalogue_test::RippeK5Z0P0A0150Record;
using Bytes = std::vector<std::uint8_t>;

std::optional<DecodedCrossSectionRecord> Decode(const Bytes& bytes, RecordSource source = RecordSource::File) {
  return DecodeCrossSectionRecord(bytes, source);
}

void PutFloat(Bytes& bytes, int at, float value) {
  const auto word = std::bit_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(word >> (8 * k));
}

void PutLong(Bytes& bytes, int at, std::int32_t value) { PutFloat(bytes, at, std::bit_cast<float>(value)); }

// A record in normal form with n layers of 100 mm boards, optionally with
// board detail and the two detail blocks.
CrossSectionRecord MadeRecord(int n, bool detail, bool top, bool bottom) {
  CrossSectionRecord r;
  r.LayerCount = static_cast<std::int8_t>(n);
  r.ElementWidth = 625;
  r.BoardDetailMode = detail ? 1 : 0;
  for (int i = 1; i <= n; ++i) {
    r.Layer(i).Thickness = 20;
    r.Layer(i).BoardWidth[0] = 100;
    r.Layer(i).NetWidth = 100;
  }
  r.UnitShear = r.UnitMoment = 100;
  r.StrengthFactorA = r.StrengthFactorB = r.MaterialDivisor = 1;
  r.BlockJoints[0] = 1;
  r.TopCrossLayer = top ? 1 : 0;
  r.AcousticBottom = bottom ? 1 : 0;
  r.TopThickness = 25.5f;
  r.BottomThicknessLow = 12;
  r.FillArea = 12.5f;
  r.Absorber = 2;
  return r;
}

TEST(CrossSectionRecordTest, CatalogueRecordOfRippeK5DecodesFieldByField) {
  const Bytes bytes = RippeK5Z0P0A0150Record();
  ASSERT_EQ(bytes.size(), 693u);
  const auto decoded = Decode(bytes, RecordSource::Catalogue);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Size, 693u);
  const CrossSectionRecord& r = decoded->Record;
  EXPECT_EQ(r.LayerCount, 7);
  EXPECT_EQ(r.ElementWidth, 625.0f);
  EXPECT_EQ(r.BoardDetailMode, 1);
  EXPECT_EQ(r.Layer(2).IsCrossLayer, 1);
  EXPECT_EQ(r.Layer(2).CrossLayerShare, 100);
  EXPECT_EQ(r.Layer(3).MaterialIndex, 2);
  EXPECT_EQ(r.Layer(4).BoardWidth[7], 126);  // f2
  EXPECT_EQ(r.Layer(6).ContactJointWidth, 215);
  EXPECT_EQ(r.Layer(7).Thickness, 25.0f);
  EXPECT_EQ(r.Layer(7).LayerValueB, 0);
  EXPECT_EQ(r.FingerJointBottom, 1);
  EXPECT_EQ(r.FingerJointTop, 0);
  EXPECT_EQ(r.BlockJoints[0], 1);
  EXPECT_EQ(r.Marker, 9);
  EXPECT_EQ(r.Joints[0].Option, 1);
  EXPECT_EQ(r.Joints[5].Option, 1);
  EXPECT_EQ(r.Joints[5].Item, 2);
  EXPECT_FALSE(r.HasTopBlock());
  EXPECT_FALSE(r.HasBottomBlock());
  EXPECT_EQ(r.FillKind, 1);
  EXPECT_EQ(r.FillArea, 303.0f);
  EXPECT_EQ(r.CrossBoards[2].Width, 115);
  EXPECT_EQ(r.DimensionLineA, 3);
  EXPECT_EQ(r.DimensionLineB, 7);
  EXPECT_EQ(EncodeCrossSectionRecord(r), bytes);
}

// 87 n + 45, + 14 + 5 max(n - 2, 0) with detail, + 21 top, + 26 bottom.
TEST(CrossSectionRecordTest, SizeFollowsLayerCountDetailAndBlocks) {
  struct Case {
    int n;
    bool detail, top, bottom;
    std::size_t size;
  };
  const Case cases[] = {
      {1, false, false, false, 132}, {8, false, false, false, 741}, {1, true, false, false, 146},
      {2, true, false, false, 233},  {3, true, false, false, 325},  {5, true, true, false, 530},
      {4, true, false, true, 443},   {8, true, true, true, 832},    {3, false, true, true, 306},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const CrossSectionRecord made = MadeRecord(c.n, c.detail, c.top, c.bottom);
    const Bytes bytes = EncodeCrossSectionRecord(made);
    EXPECT_EQ(bytes.size(), c.size);
    const auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size, c.size);
    // Values the layout does not hold read back as 0: without board detail
    // neither block nor the absorber.
    CrossSectionRecord expected = made;
    if (!c.detail) {
      expected.TopCrossLayer = 0;
      expected.AcousticBottom = 0;
      expected.Absorber = 0;
    }
    if (!expected.HasTopBlock()) expected.TopThickness = 0;
    if (!expected.HasBottomBlock()) expected.BottomThicknessLow = 0;
    EXPECT_EQ(decoded->Record, expected);
  }
  EXPECT_EQ(kLongestCrossSectionRecord, 832u);
}

TEST(CrossSectionRecordTest, RecordCutShortAnywhereIsRefused) {
  for (const Bytes& whole : {RippeK5Z0P0A0150Record(), EncodeCrossSectionRecord(MadeRecord(4, true, true, true))}) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
      const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_FALSE(Decode(cut)) << "length " << length;
    }
  }
}

TEST(CrossSectionRecordTest, WrongMarkerEndsTheRecordAtTheMarker) {
  Bytes bytes = RippeK5Z0P0A0150Record();
  bytes[catalogue_test::kRippeMarker] = 7;
  bytes.resize(catalogue_test::kRippeMarker + 1);
  const auto decoded = Decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Size, 636u);
  EXPECT_EQ(decoded->Record.Marker, 7);
  EXPECT_EQ(decoded->Record.Layer(7).Thickness, 25.0f);
  EXPECT_EQ(decoded->Record.Joints[5].Option, 0);
  EXPECT_EQ(decoded->Record.FillArea, 0.0f);
  EXPECT_EQ(EncodeCrossSectionRecord(decoded->Record), bytes);
}

TEST(CrossSectionRecordTest, ValuesTheEditorCannotShowAreRefused) {
  const int layer = catalogue_test::kRippeLayerStart;
  const int size = catalogue_test::kRippeLayerSize;
  struct Case {
    const char* what;
    int at;
    int byte;  // -1: a long or float written below
    std::int32_t word;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"layer count 0", 0, 0, 0},
      {"layer count 9", 0, 9, 0},
      {"layer count -1", 0, 0xFF, 0},
      {"detail mode 2", 9, 2, 0},
      {"cross-layer flag 2", layer + size, -1, 2},
      {"material of layer 3 is the acoustic item", layer + 2 * size + 4, -1, 3},
      {"material of layer 1 beyond the acoustic item", layer + 4, -1, 4},
      {"negative material", layer + 4, -1, -1},
      {"thickness not a number", layer + 8, -1, std::bit_cast<std::int32_t>(nan)},
      {"element width infinite", 1, -1, std::bit_cast<std::int32_t>(inf)},
      {"thickness too long for its field", layer + 8, -1, std::bit_cast<std::int32_t>(1e13f)},
      {"bottom finger joint 3", 614, 3, 0},
      {"block-joint state 2", catalogue_test::kRippeBlockJoints + 3, 2, 0},
      {"glulam option 5", catalogue_test::kRippeJoints + 2, 5, 0},
      {"glulam item 3 of a set option", catalogue_test::kRippeJoints + 11, 3, 0},
      {"glulam item -1 of a set option", catalogue_test::kRippeJoints + 11, 0xFF, 0},
      {"top block flag 2", 648, 2, 0},
      {"fill kind 3", catalogue_test::kRippeFill, 3, 0},
      {"automatic fill area 2", catalogue_test::kRippeFill + 1, 2, 0},
      {"fill area infinite", catalogue_test::kRippeFill + 2, -1, std::bit_cast<std::int32_t>(-inf)},
      {"cross-board check 7", 656 + 4, 7, 0},
      {"thickness of 3e9 mm", layer + 8, -1, std::bit_cast<std::int32_t>(3e9f)},
      {"thickness just above 10 000 mm", layer + 2 * size + 8, -1, std::bit_cast<std::int32_t>(10000.1f)},
      {"thickness just below -10 000 mm", layer + 8, -1, std::bit_cast<std::int32_t>(-10000.1f)},
      {"cross-board width of 2^27 mm", 656, -1, 1 << 27},
      {"cross-board width of 1001 mm", 656, -1, 1001},
      {"negative cross-board width", 656, -1, -1},
  };
  for (const Case& c : cases) {
    Bytes bytes = RippeK5Z0P0A0150Record();
    if (c.byte >= 0) {
      bytes[c.at] = static_cast<std::uint8_t>(c.byte);
    } else {
      PutLong(bytes, c.at, c.word);
    }
    EXPECT_FALSE(Decode(bytes)) << c.what;
  }

  // What the reader passes: an item of an unset option is dropped, joint 1
  // names layer 1's item (the acoustic one included), the forced values are
  // replaced whatever they hold; thicknesses and cross boards at their bounds.
  Bytes passing = RippeK5Z0P0A0150Record();
  passing[catalogue_test::kRippeJoints + 3] = 100;
  passing[catalogue_test::kRippeJoints + 1] = 3;
  PutFloat(passing, 598, std::numeric_limits<float>::quiet_NaN());
  PutFloat(passing, layer + 8, -10000.0f);
  PutFloat(passing, layer + size + 8, 10000.0f);
  PutLong(passing, 656, 1000);
  EXPECT_TRUE(Decode(passing));
}

// The detail blocks' thicknesses and cross boards have the bounds of the
// layers', their own widths that of a board; a record of three layers with
// both blocks.
TEST(CrossSectionRecordTest, DetailBlocksOutsideTheirRangeAreRefused) {
  struct Case {
    const char* what;
    std::function<void(CrossSectionRecord&)> set;
    bool accepted;
  };
  const Case cases[] = {
      {"blocks at the bounds",
       [](CrossSectionRecord& r) {
         r.TopThickness = 10000;
         r.BottomThicknessLow = -10000;
         r.BottomThicknessHigh = 10000;
         r.TopCrossBoards.Width = 1000;
         r.BottomCrossBoards.Width = 1000;
         r.TopWidth = 99999;
         r.BottomWidth = 99999;
       },
       true},
      {"blocks of no width",
       [](CrossSectionRecord& r) {
         r.TopWidth = 0;
         r.BottomWidth = 0;
       },
       true},
      {"top block 100 000 mm wide", [](CrossSectionRecord& r) { r.TopWidth = 100000; }, false},
      {"top block 196 609 mm wide", [](CrossSectionRecord& r) { r.TopWidth = 196609; }, false},
      {"top block -1 mm wide", [](CrossSectionRecord& r) { r.TopWidth = -1; }, false},
      {"bottom block 100 000 mm wide", [](CrossSectionRecord& r) { r.BottomWidth = 100000; }, false},
      {"bottom block 9.9e12 mm wide", [](CrossSectionRecord& r) { r.BottomWidth = 9.9e12f; }, false},
      {"top cross boards of 196 609 mm", [](CrossSectionRecord& r) { r.TopCrossBoards.Width = 196609; }, false},
      {"top cross boards of 1001 mm", [](CrossSectionRecord& r) { r.TopCrossBoards.Width = 1001; }, false},
      {"bottom cross boards of 2^27 mm", [](CrossSectionRecord& r) { r.BottomCrossBoards.Width = 1 << 27; }, false},
      {"top block of 3e9 mm", [](CrossSectionRecord& r) { r.TopThickness = 3e9f; }, false},
      {"lower bottom block of 3e9 mm", [](CrossSectionRecord& r) { r.BottomThicknessLow = 3e9f; }, false},
      {"upper bottom block of 10 000.1 mm", [](CrossSectionRecord& r) { r.BottomThicknessHigh = 10000.1f; }, false},
  };
  for (const Case& c : cases) {
    CrossSectionRecord r = MadeRecord(3, true, true, true);
    c.set(r);
    EXPECT_EQ(Decode(EncodeCrossSectionRecord(r)).has_value(), c.accepted) << c.what;
  }
}

TEST(CrossSectionRecordTest, AcousticItemBelongsToLayerOneOfThreeOrMoreLayers) {
  CrossSectionRecord two = MadeRecord(2, true, false, false);
  two.Layer(1).MaterialIndex = 3;
  EXPECT_FALSE(Decode(EncodeCrossSectionRecord(two)));
  CrossSectionRecord three = MadeRecord(3, true, false, false);
  three.Layer(1).MaterialIndex = 3;
  EXPECT_TRUE(Decode(EncodeCrossSectionRecord(three)));
}

TEST(CrossSectionRecordTest, CatalogueCountsABlockJointByteOtherThanOneAsZero) {
  Bytes bytes = RippeK5Z0P0A0150Record();
  bytes[catalogue_test::kRippeBlockJoints + 0] = 2;
  bytes[catalogue_test::kRippeBlockJoints + 1] = 1;
  bytes[catalogue_test::kRippeBlockJoints + 2] = 0xFF;
  const auto decoded = Decode(bytes, RecordSource::Catalogue);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Record.BlockJoints[0], 0);
  EXPECT_EQ(decoded->Record.BlockJoints[1], 1);
  EXPECT_EQ(decoded->Record.BlockJoints[2], 0);
  EXPECT_FALSE(Decode(bytes, RecordSource::File));
}

// Whatever the bytes, the reader either refuses them or reads a record whose
// bytes are exactly the ones it took.
TEST(CrossSectionRecordTest, DecodingRandomlyDamagedRecordsIsExactOrRefused) {
  std::mt19937 random(20261212);
  const Bytes valid = EncodeCrossSectionRecord(MadeRecord(5, true, true, true));
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes bytes = valid;
    const int flips = 1 + int(random() % 4);
    for (int k = 0; k < flips; ++k) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    if (round % 3 == 0) bytes.resize(random() % (bytes.size() + 1));
    const auto decoded = Decode(bytes);
    if (!decoded) continue;
    ++accepted;
    ASSERT_LE(decoded->Size, bytes.size());
    const Bytes taken(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(decoded->Size));
    ASSERT_EQ(EncodeCrossSectionRecord(decoded->Record), taken) << "round " << round;
  }
  EXPECT_GT(accepted, 1000);
}

// ---------------------------------------------------------------------------
// Damaged files opened in the editor.

class CrossSectionFileFuzzTest : public section_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-fuzz");
    ASSERT_FALSE(folder_.empty());
    dialogs_ = &test_support::InstallScriptedDialogs();
  }
  void TearDown() override {
    fs::remove_all(folder_);
    EditorFixture::TearDown();
  }

  fs::path folder_;
  test_support::ScriptedDialogHost* dialogs_ = nullptr;
};

void ExpectModelInRange() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  ASSERT_GE(m.LayerCount, 1);
  ASSERT_LE(m.LayerCount, 8);
  for (float value : {m.ElementWidth, m.ExtraDeadLoad, m.FillArea, m.TotalThickness, m.UnitShear, m.UnitMoment,
                      m.StrengthFactorA, m.StrengthFactorB, m.MaterialDivisor, m.EffectiveLength}) {
    ASSERT_TRUE(std::isfinite(value));
  }
  ASSERT_LE(m.BoardDetailMode, 1);
  ASSERT_LE(m.FingerJointBottom, 1);
  ASSERT_LE(m.FingerJointTop, 1);
  ASSERT_LE(m.FillKind, 2);
  for (int i = 1; i <= m.LayerCount; ++i) {
    ASSERT_TRUE(std::isfinite(m.Thickness[i]));
    ASSERT_TRUE(std::isfinite(m.NetWidth[i]));
    ASSERT_LE(m.IsCrossLayer[i], 1);
    ASSERT_LE(m.MaterialIndex[i], i == 1 && m.LayerCount > 2 ? 3 : 2);
  }
  ASSERT_GE(m.GlulamLayer, 0);
  ASSERT_LE(m.GlulamLayer, m.LayerCount - 1 > 0 ? m.LayerCount - 1 : 0);
}

TEST_F(CrossSectionFileFuzzTest, CorruptedFilesLoadOrFailWithoutChangingAnything) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  const std::string path = (folder_ / "fuzz.vdq").string();
  std::mt19937 random(693);
  const Bytes valid = RippeK5Z0P0A0150Record();
  int loaded = 0;
  int refused = 0;
  for (int round = 0; round < 250; ++round) {
    SCOPED_TRACE(round);
    Bytes bytes = valid;
    switch (round % 4) {
      case 0:  // a few bytes anywhere
        for (int k = 0; k < 3; ++k) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        break;
      case 1:  // cut short
        bytes.resize(random() % bytes.size());
        break;
      case 2:  // a byte dropped, shifting everything after it
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(random() % bytes.size()));
        break;
      default:  // one byte of the head or the block-joint, marker and joint region
        bytes[random() % 2 == 0 ? random() % 10 : 628 + random() % 22] = static_cast<std::uint8_t>(random() % 12);
        break;
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    const CrossSectionModelRecord modelBefore = CrossSectionModel;
    const std::vector<std::string> controlsBefore = section_test::EditorControlSnapshot();
    dialogs_->Clear();
    dialogs_->Answer(path);
    OnOpenButton();
    test_support::TakeAllEvents();
    ExpectModelInRange();
    if (!Decode(bytes)) {
      ++refused;
      ASSERT_EQ(dialogs_->Shown().size(), 2u);
      EXPECT_EQ(dialogs_->Last().title, "Information");
      EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!");
      EXPECT_TRUE(section_test::ModelFields(CrossSectionModel) == section_test::ModelFields(modelBefore))
          << "model changed";
      EXPECT_EQ(section_test::EditorControlSnapshot(), controlsBefore);
    } else {
      ++loaded;
      // A damaged value that reads may still fail the editor's own checks,
      // which the reader runs; the open itself does not fail.
      for (std::size_t k = 1; k < dialogs_->Shown().size(); ++k) {
        const test_support::ShownBox& box = dialogs_->Shown()[k];
        EXPECT_THAT(box.title, testing::AnyOf("ACHTUNG !", "!!! Achtung !!!", "Achtung")) << box.text;
      }
      EXPECT_EQ(CrossSectionModel.LayerCount, bytes[0]);
    }
  }
  EXPECT_GT(loaded, 20);
  EXPECT_GT(refused, 50);
}

}  // namespace
