// The verifier of the built-in catalogue: every element loads from its
// record as the element loader loads it and analyses to a sound beam at
// every span, and to the section values, model and form values expected of
// it; a residual section is never better than its full section unless the
// design model says why; the readable rows the block was compiled from name
// their elements by the codes their keys compose.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysis_record_fields.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/element_catalogue.h"
#include "catalogue/expected_rows.h"
#include "catalogue/section_load_fields.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_analysis.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/gamma_method_warning.h"
#include "section/editor_fixture.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"
#include "section/model/material_table.h"
#include "support/scripted_dialogs.h"

namespace {

constexpr int kElementCount = 1530 + 1317 + 867 + 291;
// Effective lengths of the span analyses, m, all in the column of span 1.
constexpr int kShortestSpan = 1;
constexpr int kLongestSpan = 8;
constexpr int kSpanColumn = 1;
// The gamma method's warning when even the turned section has its neutral
// axis outside part 2; the analysis goes on.
constexpr const char* kNoNeutralAxisWarning =
    "Es liegt keine Spannungsnullinie in Teilquerschnitt 2.\rDas Gamma-Verfahren ist nur bedingt anwendbar.\rDie "
    "Ergebnisse sind zu prüfen!";

// What the beam model takes from one span analysis.
struct SpanValues {
  float stiffness = 0;   // N mm²
  float sagging = 0;     // +MRk, kNm
  float hogging = 0;     // -MRk, kNm
  float shear = 0;       // kN
  float selfWeight = 0;  // kg/m
  // The largest shear stress factor is that of a joint between layers, not
  // of a part.
  bool shearAtJoint = false;
};

struct ElementResult {
  bool loaded = false;
  CrossSectionRecord record;
  std::vector<SpanValues> spans;  // kShortestSpan .. kLongestSpan
  // Message boxes shown while the record was read and the section applied,
  // and the texts of those the span analyses showed.
  int loadBoxes = 0;
  std::vector<std::string> spanBoxes;
};

// The stiffness the beam model uses: the second pass when layer 1 is the
// acoustic board.
float BeamStiffness() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  return p.Layer1Material == kAcousticBoardItem ? p.SecondPassStiffness : p.EffectiveStiffness;
}

SpanValues CurrentSpanValues() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const float part = *std::max_element(p.PartShearStressFactor.begin(), p.PartShearStressFactor.end());
  const float joint = *std::max_element(p.JointShearStressFactor.begin(), p.JointShearStressFactor.end());
  SpanValues values;
  values.stiffness = BeamStiffness();
  values.sagging = p.PositiveMomentResistance;
  values.hogging = p.NegativeMomentResistance;
  values.shear = p.ShearResistance;
  values.selfWeight = p.SelfWeight;
  values.shearAtJoint = joint > part;
  return values;
}

std::optional<CrossSectionRecord> RecordAt(std::int32_t start) {
  const std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  const auto decoded =
      DecodeCrossSectionRecord(std::span(block).subspan(static_cast<std::size_t>(start)), RecordSource::Catalogue);
  if (!decoded) return std::nullopt;
  return decoded->Record;
}

// The element loader's steps from the record on: the section made from the
// record, a contact joint of 0 taken as an input error and the section
// analysed. Then each span analysis as the beam model runs it.
ElementResult LoadAndAnalyse(std::int32_t recordStart, test_support::ScriptedDialogHost& dialogs) {
  CrossSectionModelRecord& m = CrossSectionModel;
  ElementResult result;
  dialogs.Clear();
  const std::optional<CrossSectionRecord> record = RecordAt(recordStart);
  if (!record) return result;
  result.record = *record;
  const std::optional<SectionFromRecord> section = LoadSectionFromRecord(*record, RecordSource::Catalogue, false, true);
  if (!section) return result;
  for (int i = 2; i <= m.LayerCount; ++i) {
    if (m.ContactJointWidth[i] == 0) CrossSectionInputError = 1;
  }
  if (CrossSectionInputError != 0) return result;
  AnalyseAppliedCrossSection(section->Form);
  ShowGammaMethodWarnings();
  result.loaded = true;
  result.loadBoxes = int(dialogs.Shown().size());
  for (int length = kShortestSpan; length <= kLongestSpan; ++length) {
    ClearGammaMethodStatus();
    AnalyseSpanColumn(kSpanColumn, float(length));
    ShowGammaMethodWarnings();
    result.spans.push_back(CurrentSpanValues());
  }
  for (std::size_t k = std::size_t(result.loadBoxes); k < dialogs.Shown().size(); ++k) {
    result.spanBoxes.push_back(dialogs.Shown()[k].text);
  }
  return result;
}

// Sound values for a beam: everything finite, stiffness, sagging and shear
// resistance and self weight above 0, hogging resistance below 0.
::testing::AssertionResult SoundSpan(const SpanValues& v) {
  for (float value : {v.stiffness, v.sagging, v.hogging, v.shear, v.selfWeight}) {
    if (!std::isfinite(value)) return ::testing::AssertionFailure() << "a value is not finite";
  }
  if (!(v.stiffness > 0)) return ::testing::AssertionFailure() << "stiffness " << v.stiffness;
  if (!(v.sagging > 0)) return ::testing::AssertionFailure() << "sagging resistance " << v.sagging;
  if (!(v.hogging < 0)) return ::testing::AssertionFailure() << "hogging resistance " << v.hogging;
  if (!(v.shear > 0)) return ::testing::AssertionFailure() << "shear resistance " << v.shear;
  if (!(v.selfWeight > 0)) return ::testing::AssertionFailure() << "self weight " << v.selfWeight;
  return ::testing::AssertionSuccess();
}

// Why, in the design model, a residual section can exceed its full section.
// A cross layer with a larger share than any of the full section's: the
// acoustic rows whose upper cross layer keeps 100 % where the full section
// has 50 %. It joins the parts more stiffly.
bool HasLargerCrossLayerShare(const CrossSectionRecord& residual, const CrossSectionRecord& full) {
  const auto largestShare = [](const CrossSectionRecord& r) {
    std::int32_t largest = 0;
    for (int i = 1; i <= r.LayerCount; ++i) {
      if (r.Layer(i).IsCrossLayer == 1) largest = std::max(largest, r.Layer(i).CrossLayerShare);
    }
    return largest;
  };
  return largestShare(residual) > largestShare(full);
}

// The fire took the finger-jointed soffit: the full section's bottom edge
// has the reduced tension strength of the finger joint, the residual's not.
bool LostFingerJointedSoffit(const CrossSectionRecord& residual, const CrossSectionRecord& full) {
  return full.FingerJointBottom == 1 && residual.FingerJointBottom == 0;
}

// The fire took a bottom layer narrower than what is left above it: its edge
// lies far from the neutral axis and carries the largest bending stress.
bool LostNarrowBottomLayer(const CrossSectionRecord& residual, const CrossSectionRecord& full) {
  return full.Layer(1).NetWidth < residual.Layer(1).NetWidth;
}

// Where a residual span exceeds its full section's without a reason above;
// empty when it does not. In the gamma method a joint's shear stress comes
// from the part on one side of it, so a residual that lost part of that
// side can carry more shear wherever a joint governs the full section.
std::string UnexplainedExcess(const SpanValues& residual, const SpanValues& full, const CrossSectionRecord& r,
                              const CrossSectionRecord& f) {
  std::ostringstream excess;
  const bool share = HasLargerCrossLayerShare(r, f);
  const bool narrow = LostNarrowBottomLayer(r, f);
  if (residual.stiffness > full.stiffness && !share) {
    excess << " stiffness " << residual.stiffness << " > " << full.stiffness;
  }
  if (residual.sagging > full.sagging && !share && !narrow && !LostFingerJointedSoffit(r, f)) {
    excess << " sagging " << residual.sagging << " > " << full.sagging;
  }
  if (residual.hogging < full.hogging && !share && !narrow) {
    excess << " hogging " << residual.hogging << " < " << full.hogging;
  }
  if (residual.shear > full.shear && !full.shearAtJoint) excess << " shear " << residual.shear << " > " << full.shear;
  return excess.str();
}

class CatalogueVerifierTest : public section_test::EditorFixture {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInCatalogue()); }
  static void TearDownTestSuite() { ElementCatalogue = {}; }

  void SetUp() override {
    EditorFixture::SetUp();
    dialogs_ = &test_support::InstallScriptedDialogs();
    // The main window starts on the EC norm and offers no other to users.
    NormOptionTransfer = {0, 1};
  }

  test_support::ScriptedDialogHost* dialogs_ = nullptr;
};

TEST_F(CatalogueVerifierTest, EveryElementLoadsAndAnalysesSoundly) {
  std::map<CatalogueKey, ElementResult> fullSections;
  int elements = 0;
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    for (const CatalogueRow& row : ElementCatalogue.Tables[size_t(fireClass)]) {
      SCOPED_TRACE(ComposeTypeCode(row.Key, fireClass));
      ++elements;
      ElementResult result = LoadAndAnalyse(row.RecordStart, *dialogs_);
      EXPECT_EQ(CrossSectionInputError, 0);
      EXPECT_EQ(result.loadBoxes, 0) << ::testing::PrintToString(dialogs_->ShownTexts());
      EXPECT_TRUE(result.loaded);
      if (!result.loaded) continue;
      for (const std::string& box : result.spanBoxes) EXPECT_EQ(box, kNoNeutralAxisWarning);
      for (std::size_t k = 0; k < result.spans.size(); ++k) {
        EXPECT_TRUE(SoundSpan(result.spans[k])) << "at " << kShortestSpan + int(k) << " m";
      }
      if (fireClass == 0) {
        fullSections[row.Key] = std::move(result);
        continue;
      }
      const auto full = fullSections.find(row.Key);
      ASSERT_NE(full, fullSections.end()) << "no full section";
      for (std::size_t k = 0; k < result.spans.size(); ++k) {
        EXPECT_EQ(UnexplainedExcess(result.spans[k], full->second.spans[k], result.record, full->second.record), "")
            << "at " << kShortestSpan + int(k) << " m";
      }
    }
  }
  EXPECT_EQ(elements, kElementCount);
}

// One load of a record: the model, the form values, the section values and
// the detail blocks in use, after the analysis the element loader runs.
struct SectionLoad {
  bool loaded = false;
  CrossSectionModelRecord model;
  SectionFormInput form;
  CrossSectionPropertiesRecord properties;
  std::int32_t topBlock = 0;
  std::int32_t bottomBlock = 0;
  SectionPictureInput picture;
};

SectionLoad AnalysedLoad(bool loaded, const SectionFormInput& form) {
  SectionLoad load;
  load.loaded = loaded;
  if (!loaded) return load;
  AnalyseAppliedCrossSection(form);
  load.model = CrossSectionModel;
  load.form = form;
  load.properties = CrossSectionProperties;
  return load;
}

bool AnyContactJointZero() {
  for (int i = 2; i <= CrossSectionModel.LayerCount; ++i) {
    if (CrossSectionModel.ContactJointWidth[i] == 0) return true;
  }
  return false;
}

SectionLoad BuiltLoad(std::int32_t start) {
  const std::optional<SectionFromRecord> built =
      LoadSectionFromRecord(*RecordAt(start), RecordSource::Catalogue, false, true);
  if (!built) return {};
  SectionLoad load = AnalysedLoad(!AnyContactJointZero(), built->Form);
  load.topBlock = built->TopBlockInUse;
  load.bottomBlock = built->BottomBlockInUse;
  load.picture = built->Picture;
  return load;
}

// The detail blocks a load has in use.
const test_support::RecordFields<SectionLoad>& BlocksInUseFields() {
  static const auto fields = test_support::RecordFields<SectionLoad>("SectionFromRecord")
                                 .Add(&SectionLoad::topBlock, "TopBlockInUse")
                                 .Add(&SectionLoad::bottomBlock, "BottomBlockInUse");
  return fields;
}

// The form values a load leaves, the detail blocks in use, and the
// picture's values of the section's rows with its field texts unpadded: the
// picture reads them as numbers.
test_support::record_fields::Listing FormListing(const SectionLoad& load) {
  test_support::record_fields::Listing listing = catalogue_test::SectionFormFields().Listing(load.form);
  const auto append = [&listing](test_support::record_fields::Listing more) {
    listing.insert(listing.end(), more.begin(), more.end());
  };
  append(BlocksInUseFields().Listing(load));
  SectionPictureInput p = load.picture;
  const int n = load.model.LayerCount;
  for (int i = n + 1; i < 10; ++i) p.CrossLayerCheck[size_t(i)] = 0;
  for (int i = n + 1; i <= 8; ++i) p.CrossBoardCheck[size_t(i)] = 0;  // 9 is the top block's row
  for (int i = n; i < 10; ++i) p.BlockJointCheck[size_t(i)] = 0;
  for (std::string* text : {&p.TopThickness, &p.TopOffset, &p.TopWidth, &p.TopShare, &p.BottomThicknessLow,
                            &p.BottomThicknessHigh, &p.BottomOffset, &p.BottomWidth, &p.BottomShare}) {
    text->erase(0, std::min(text->find_first_not_of(' '), text->size()));
  }
  append(catalogue_test::SectionPictureFields().Listing(p));
  return listing;
}

// One row of the expected sections: the type code; EI_ef in N mm², the
// self weight in kg/m, the total thickness in mm and the lamella count as
// they read; then the whole model member by member, a digest of the section
// values and the form values member by member.
catalogue_test::MadeRow ExpectedRow(const std::string& code, const SectionLoad& load) {
  test_support::record_fields::Digest properties;
  project_test::CrossSectionPropertiesFields().AddTo(properties, load.properties);
  const auto number = [](const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text);
  };
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(properties.Value()));
  return {code,
          number("%.9g", double(load.properties.EffectiveStiffness)),
          number("%.9g", double(load.properties.SelfWeight)),
          number("%.9g", double(load.model.TotalThickness)),
          std::to_string(int(load.model.MaxLamellaCount)),
          project_test::CrossSectionModelFields().Listing(load.model),
          std::string(digest),
          FormListing(load)};
}

// The columns of an expected row.
constexpr std::array<const char*, 8> kExpectedColumns = {
    "type code", "EI_ef", "self weight", "total thickness", "lamella count", "model", "section values", "form values"};

// Where two loads differ, as "Record.Member[i]: x vs y"; "" when they
// agree in every member of the model, the form and picture values, the
// section values and the detail blocks in use.
std::string FirstDifference(const SectionLoad& a, const SectionLoad& b) {
  if (a.loaded != b.loaded) return "loaded: " + std::to_string(a.loaded) + " vs " + std::to_string(b.loaded);
  for (const std::string& difference :
       {project_test::CrossSectionModelFields().FirstDifference(a.model, b.model),
        catalogue_test::SectionFormFields().FirstDifference(a.form, b.form),
        catalogue_test::SectionPictureFields().FirstDifference(a.picture, b.picture),
        project_test::CrossSectionPropertiesFields().FirstDifference(a.properties, b.properties),
        BlocksInUseFields().FirstDifference(a, b)}) {
    if (!difference.empty()) return difference;
  }
  return "";
}

std::vector<std::string> ExpectedLines() {
  std::ifstream in(std::string(KVT_SOURCE_DIR) + "/tests/catalogue/catalogue_sections.tsv");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every row made from its record as the element loader makes it, in the
// table's order, a fire row right after its R-0 twin: what each record
// makes from a new section.
template <typename Take>
void MakeEveryRow(Take take) {
  std::map<CatalogueKey, std::int32_t> cold;
  for (const CatalogueRow& row : ElementCatalogue.Tables[0]) {
    cold[row.Key] = row.RecordStart;
    take(ExpectedRow(ComposeTypeCode(row.Key, 0), BuiltLoad(row.RecordStart)));
  }
  for (int fireClass = 1; fireClass < kFireClassCount; ++fireClass) {
    for (const CatalogueRow& row : ElementCatalogue.Tables[size_t(fireClass)]) {
      BuiltLoad(cold.at(row.Key));
      take(ExpectedRow(ComposeTypeCode(row.Key, fireClass), BuiltLoad(row.RecordStart)));
    }
  }
}

// Every row gives the section values, the model and the form values of
// tests/catalogue/catalogue_sections.tsv.
TEST_F(CatalogueVerifierTest, EveryRecordMakesItsExpectedSection) {
  const std::vector<std::string> expected = ExpectedLines();
  ASSERT_FALSE(expected.empty());
  std::size_t k = 0;
  catalogue_test::ExpectedRows rows(kExpectedColumns);
  MakeEveryRow([&](const catalogue_test::MadeRow& made) {
    rows.Check(k < expected.size() ? expected[k] : std::string("(no line)"), made);
    ++k;
  });
  EXPECT_TRUE(rows.Agree());
  EXPECT_EQ(k, expected.size()) << "more rows expected than the catalogue holds";
  EXPECT_TRUE(dialogs_->Shown().empty());
}

// Writes tests/catalogue/catalogue_sections.tsv anew from the rows made
// when KVT_WRITE_CATALOGUE_SECTIONS is set, after a change meant to change
// them; a review reads the members that changed.
TEST_F(CatalogueVerifierTest, WriteTheExpectedSections) {
  if (std::getenv("KVT_WRITE_CATALOGUE_SECTIONS") == nullptr) GTEST_SKIP();
  std::ofstream out(std::string(KVT_SOURCE_DIR) + "/tests/catalogue/catalogue_sections.tsv", std::ios::binary);
  catalogue_test::ChangedMembersLines lines;
  MakeEveryRow([&](const catalogue_test::MadeRow& made) { out << lines.Line(made) << "\n"; });
  EXPECT_TRUE(out.good());
}

// Nothing of an element hangs on the element loaded before it: each row
// loaded right after another element, one with other layers, boards,
// blocks, glulam, fill or dimension lines than its own, gives in every
// member the model, form and picture values and section values it gives
// when loaded first, and the whole expected line.
TEST_F(CatalogueVerifierTest, AnElementLoadsAlikeWhateverWasLoadedBefore) {
  const std::vector<std::string> expected = ExpectedLines();
  std::vector<std::int32_t> starts;
  std::vector<std::string> codes;
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    for (const CatalogueRow& row : ElementCatalogue.Tables[size_t(fireClass)]) {
      starts.push_back(row.RecordStart);
      codes.push_back(ComposeTypeCode(row.Key, fireClass));
    }
  }
  ASSERT_EQ(starts.size(), expected.size());
  const CrossSectionModelRecord programStart = CrossSectionModel;
  catalogue_test::ExpectedRows rows(kExpectedColumns);
  for (std::size_t k = 0; k < starts.size(); ++k) {
    CrossSectionModel = programStart;
    const SectionLoad first = BuiltLoad(starts[k]);
    // A stride prime to the row count reaches every kind of element.
    const std::size_t before = (k * 997 + 13) % starts.size();
    BuiltLoad(starts[before]);
    const SectionLoad after = BuiltLoad(starts[k]);
    EXPECT_EQ(FirstDifference(first, after), "") << codes[k] << " first vs after " << codes[before];
    rows.Check(expected[k], ExpectedRow(codes[k], after), " after " + codes[before]);
  }
  EXPECT_TRUE(rows.Agree());
}

// The readable rows under data/catalogue, which the build compiles: in each
// table, line by line, the key the block holds, the type code that key
// composes and the fill kind of the record.
TEST_F(CatalogueVerifierTest, ReadableRowsNameTheirElementsByTheirKeysCodes) {
  const char* files[kFireClassCount] = {"r0.tsv", "r30.tsv", "r60.tsv", "r90.tsv"};
  const char* names[kFireClassCount] = {"R-0", "R-30", "R-60", "R-90"};
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    std::ifstream in(std::string(KVT_SOURCE_DIR) + "/data/catalogue/" + files[fireClass]);
    ASSERT_TRUE(in) << files[fireClass];
    const std::vector<CatalogueRow>& table = ElementCatalogue.Tables[size_t(fireClass)];
    std::size_t line = 0;
    for (std::string text; std::getline(in, text); ++line) {
      SCOPED_TRACE(std::string(files[fireClass]) + " line " + std::to_string(line + 1));
      ASSERT_LT(line, table.size());
      std::istringstream fields(text);
      std::string fireClassName, code, fillKind, key;
      std::getline(fields, fireClassName, '\t');
      std::getline(fields, code, '\t');
      std::getline(fields, fillKind, '\t');
      std::getline(fields, key, '\t');
      CatalogueKey parsed;
      std::istringstream(key) >> parsed.Model >> parsed.Surface >> parsed.LayerVariant >> parsed.Profile >>
          parsed.Height;
      EXPECT_EQ(fireClassName, names[fireClass]);
      EXPECT_TRUE(parsed == table[line].Key) << key;
      EXPECT_EQ(code, ComposeTypeCode(parsed, fireClass));
      const std::optional<CrossSectionRecord> record = RecordAt(table[line].RecordStart);
      ASSERT_TRUE(record.has_value());
      EXPECT_EQ(fillKind, std::to_string(record->FillKind));
    }
    EXPECT_EQ(line, table.size());
  }
}

}  // namespace
