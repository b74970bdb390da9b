#include "input/catalogue_test_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "common/app_state.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/current_element.h"
#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_choices.h"
#include "input/element_loading.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "section/model/cross_section_record.h"
#include "section/model/editor_form_numbers.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace element_test {
namespace {

namespace fs = std::filesystem;
constexpr int W = kMainWindow;
constexpr const char* kMarker = "(kein Element)";

struct LogLine {
  std::string code;
  std::string number;
  std::string flag;
};

// Runs in a working folder of its own, with the catalogue built in, no
// pauses and a scripted answer for every box.
class CatalogueTestRunTest : public ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    if (ElementCatalogue.RecordBlock.empty()) {
      ASSERT_TRUE(LoadBuiltInCatalogue());
    }
    saved_ = ElementCatalogue;
    folder_ = test_support::MakeTemporaryFolder("kvt-test-run");
    ASSERT_FALSE(folder_.empty());
    previousFolder_ = fs::current_path();
    fs::current_path(folder_);
    ElementLoadPauseMs = 0;
    TestRunPause = [](int) {};
  }
  void TearDown() override {
    fs::current_path(previousFolder_);
    fs::remove_all(folder_);
    ElementCatalogue = saved_;
    ScreenLayout.DesignWidth = 1000.0f;
    ElementTabFixture::TearDown();
  }

  // Starts the run from the beginning.
  void RunFromTheBeginning() {
    dialogs_->Answer(platform::kAnswerYes);
    RunCatalogueTestRun();
  }
  // Resumes it at the five start positions as typed.
  void RunResumed(const std::vector<std::string>& starts) {
    dialogs_->Answer(platform::kAnswerNo);
    for (const std::string& start : starts) dialogs_->Answer(start);
    RunCatalogueTestRun();
  }

  // The model list reduced to the please-choose item and these models, so a
  // run walks only them.
  static void OfferModels(const std::vector<int>& modelRows) {
    platform::ClearItems(W, kElementModelCombo);
    platform::AddItem(W, kElementModelCombo, TextTables.Label[15]);
    for (int row : modelRows) platform::AddItem(W, kElementModelCombo, TextTables.Label[row]);
  }

  static void ShowFireClass(const std::string& fireClass) {
    platform::ClearItems(W, kFireClassCombo);
    platform::AddItem(W, kFireClassCombo, fireClass);
    platform::SetState(W, kFireClassCombo, 0);
  }

  static std::string LogBytes() {
    std::ifstream file(kTestRunLogName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The log's lines; every one must end in CR LF.
  static std::vector<std::string> LogLines() {
    const std::string bytes = LogBytes();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "line without CR LF: " << bytes.substr(start);
        break;
      }
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    return lines;
  }

  static LogLine Parse(const std::string& line) {
    const std::size_t second = line.rfind(" : ");
    const std::size_t first = second == std::string::npos || second == 0 ? std::string::npos
                                                                           : line.rfind(" : ", second - 1);
    if (first == std::string::npos) {
      ADD_FAILURE() << "not \"code : number : flag\": " << line;
      return {};
    }
    return {line.substr(0, first), line.substr(first + 3, second - first - 3), line.substr(second + 3)};
  }

  static std::vector<LogLine> ParsedLog() {
    std::vector<LogLine> parsed;
    for (const std::string& line : LogLines()) parsed.push_back(Parse(line));
    return parsed;
  }

  static void ExpectNumberedFromOne(const std::vector<LogLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].number != std::to_string(i + 1)) {
        ADD_FAILURE() << "line " << i << " numbered " << lines[i].number;
        return;
      }
    }
  }

  static std::vector<std::string> CodesOfRows(int fireClass, bool acoustic, const std::string& except = "") {
    std::vector<std::string> codes;
    for (const CatalogueRow& row : ElementCatalogue.Tables[std::size_t(fireClass)]) {
      const std::string code = ComposeTypeCode(row.Key, fireClass);
      if (IsAcousticModel(row.Key.Model) == acoustic && code != except) codes.push_back(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  static std::vector<std::string> NamedCodes(std::span<const LogLine> lines) {
    std::vector<std::string> codes;
    for (const LogLine& line : lines) {
      if (line.code != kMarker) codes.push_back(line.code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  bool ShowedLoadFailure() const {
    return std::any_of(dialogs_->Shown().begin(), dialogs_->Shown().end(),
                       [](const test_support::ShownBox& box) { return box.title == "Achtung"; });
  }

  ElementCatalogueRecord saved_;
  std::string folder_;
  fs::path previousFolder_;
};

// The acoustic combinations of the run's lists: per model its heights (in mm,
// 20 mm apart), three profiles each, and two layer variants at the heights
// listed, three at the others.
int AcousticCombinations() {
  struct Model {
    int firstMm;
    int lastMm;
    std::set<int> twoVariantHeights;
    bool everyHeightTwo;
  };
  const Model models[] = {{90, 150, {}, true}, {130, 450, {130}, false}};
  int combinations = 0;
  for (const Model& model : models) {
    for (int height = model.firstMm; height <= model.lastMm; height += 20) {
      const int variants = model.everyHeightTwo || model.twoVariantHeights.contains(height) ? 2 : 3;
      combinations += 3 * variants;
    }
  }
  return combinations;
}

// As a user starts it: the box ticked, the code and Yes. The whole catalogue
// of R-0 is walked, every element loaded once, and the box stays ticked.
TEST_F(CatalogueTestRunTest, WholeRunInR0AsAUserStartsIt) {
  dialogs_->Answer(std::string("Q-Pilu"));
  dialogs_->Answer(platform::kAnswerYes);
  test_support::Click(W, kOwnSectionCheck);
  Pump();

  ASSERT_GE(dialogs_->Shown().size(), 3u);
  EXPECT_EQ(dialogs_->Shown()[1].title, "Test Start");
  EXPECT_EQ(dialogs_->Shown()[1].text, "Möchten Sie den Test von vorne beginnen?");
  EXPECT_EQ(dialogs_->Shown()[1].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(dialogs_->Shown().size(), 3u);
  EXPECT_EQ(dialogs_->Last().title, "Test abgeschlossen");
  EXPECT_EQ(dialogs_->Last().text, "Test abgeschlossen.");
  EXPECT_EQ(platform::GetState(W, kOwnSectionCheck), 1);

  const std::vector<LogLine> lines = ParsedLog();
  const std::size_t nonAcoustic = 1429;
  ASSERT_EQ(lines.size(), nonAcoustic + std::size_t(AcousticCombinations()));
  EXPECT_EQ(LogLines().front(), "RippeK5 z0 p0 a50g Akustik 150 : 1 : 0");
  ExpectNumberedFromOne(lines);
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const LogLine& line) { return line.flag == "0"; }));

  const std::span<const LogLine> first(lines.data(), nonAcoustic);
  const std::span<const LogLine> acoustic(lines.data() + nonAcoustic, lines.size() - nonAcoustic);
  EXPECT_EQ(NamedCodes(first).size(), 1355u);
  EXPECT_EQ(NamedCodes(first), CodesOfRows(0, false, "RippeK5 r25 z0 p0 NSI 150"));
  EXPECT_EQ(NamedCodes(acoustic).size(), acoustic.size());
  EXPECT_EQ(NamedCodes(acoustic), CodesOfRows(0, true));

  // The lists and the element stay as the last combination left them.
  EXPECT_EQ(platform::GetText(W, kElementModelCombo), "SARVO Akustik K5 klassik");
  EXPECT_EQ(platform::GetText(W, kElementHeightCombo), TextTables.Message[533]);
  EXPECT_EQ(platform::GetText(W, kSurfaceCombo), TextTables.Label[181]);
  EXPECT_EQ(platform::GetText(W, kProfileCombo), TextTables.Message[485]);
  EXPECT_EQ(platform::GetText(W, kLayerVariantCombo), TextTables.Message[513]);
  EXPECT_EQ(CurrentElement.Code, lines.back().code);
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));

  // Unticked, the box resets the lists as it does after any function.
  test_support::Click(W, kOwnSectionCheck);
  Pump();
  for (int combo : {kElementHeightCombo, kSurfaceCombo, kProfileCombo, kLayerVariantCombo}) {
    EXPECT_EQ(Items(combo), std::vector<std::string>{"Bitte auswählen"}) << combo;
  }
  EXPECT_EQ(platform::GetState(W, kElementModelCombo), 0);
}

TEST_F(CatalogueTestRunTest, CodeInOtherCapitalsIsRefusedAndRunsNothing) {
  dialogs_->Answer(std::string("q-pilu"));
  test_support::Click(W, kOwnSectionCheck);
  Pump();
  EXPECT_EQ(dialogs_->Last().title, "Falsches Passwort");
  EXPECT_EQ(dialogs_->Shown().size(), 2u);
  EXPECT_FALSE(fs::exists(kTestRunLogName));
}

// The fire class shown when the run starts is the one tested.
TEST_F(CatalogueTestRunTest, RunInAFireClassLoadsOnlyItsRows) {
  for (const auto& [fireClass, suffix] : {std::pair{"R-30", " R30"}, {"R-60", " R60"}, {"R-90", " R90"}}) {
    SCOPED_TRACE(fireClass);
    ShowFireClass(fireClass);
    RunFromTheBeginning();
    const std::vector<LogLine> lines = ParsedLog();
    ASSERT_FALSE(lines.empty());
    ExpectNumberedFromOne(lines);
    std::set<std::string> named;
    for (const LogLine& line : lines) {
      EXPECT_EQ(line.flag, "0") << line.code;
      if (line.code == kMarker) continue;
      EXPECT_TRUE(line.code.ends_with(suffix)) << line.code;
      EXPECT_TRUE(named.insert(line.code).second) << line.code << " named twice";
    }
    EXPECT_FALSE(named.empty());
    EXPECT_EQ(dialogs_->Last().text, "Test abgeschlossen.");
  }
}

// Resumed at the third height of every model, after the old log's lines.
TEST_F(CatalogueTestRunTest, ResumedRunStartsAtTheTypedPositionsAndFollowsTheOldLog) {
  std::ofstream(kTestRunLogName, std::ios::binary) << "RippeK5 z0 p0 a0 150 : 1 : 0\r\n";
  std::map<int, int> firstHeightPosition;
  TestRunPause = [&firstHeightPosition](int) {
    firstHeightPosition.try_emplace(ShownModelRow(), platform::GetState(W, kElementHeightCombo));
  };
  RunResumed({"1", "3", "1", "1", "1"});

  std::vector<std::string> prompts;
  for (const test_support::ShownBox& box : dialogs_->Shown()) {
    if (box.kind == test_support::BoxKind::Input) {
      EXPECT_EQ(box.title, "");
      EXPECT_EQ(box.preset, "");
      prompts.push_back(box.text);
    }
  }
  EXPECT_EQ(prompts, (std::vector<std::string>{"ElementX:", "HoeheX:", "HolzX:", "ProfilX:", "ZusatzlageX:"}));
  for (int model = 174; model <= 180; ++model) EXPECT_EQ(firstHeightPosition[model], 3) << model;

  const std::vector<std::string> lines = LogLines();
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines.front(), "RippeK5 z0 p0 a0 150 : 1 : 0");
  // Model RippeK5 resumes at "190", its third height.
  EXPECT_EQ(lines[1], "RippeK5 z0 p0 a50g Akustik 190 : 1 : 0");
  std::vector<LogLine> resumed;
  for (std::size_t i = 1; i < lines.size(); ++i) resumed.push_back(Parse(lines[i]));
  ExpectNumberedFromOne(resumed);
}

// A start position of 0 visits the please-choose item: behind a model,
// height or soffit nothing is offered, behind a profile or variant item the
// combinations find no element.
TEST_F(CatalogueTestRunTest, StartPositionZeroAddsLinesOnlyForProfileAndVariant) {
  struct Case {
    std::vector<std::string> starts;
    int markerLines;  // beyond the run from position 1
  };
  // SARVO Block K: "70" and "90" with the visible soffit only (three
  // profiles), "110" and "130" also with NSI (one profile); variant 500.
  const Case cases[] = {
      {{"1", "1", "1", "1", "1"}, 0}, {{"0", "1", "1", "1", "1"}, 0}, {{"1", "0", "1", "1", "1"}, 0},
      {{"1", "1", "0", "1", "1"}, 0}, {{"1", "1", "1", "0", "1"}, 6}, {{"1", "1", "1", "1", "0"}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.starts));
    fs::remove(kTestRunLogName);
    OfferModels({177});
    RunResumed(c.starts);
    const std::vector<LogLine> lines = ParsedLog();
    EXPECT_EQ(NamedCodes(lines).size(), 14u);
    EXPECT_EQ(int(lines.size()) - 14, c.markerLines);
    EXPECT_EQ(dialogs_->Last().text, "Test abgeschlossen.");
  }
}

// Read from within the run: every line written so far is on disk.
TEST_F(CatalogueTestRunTest, LogOnDiskHoldsEveryLineWrittenSoFar) {
  OfferModels({179});
  std::vector<std::pair<int, int>> onDiskAndCounted;
  TestRunPause = [&](int ms) {
    if (ms == 500) onDiskAndCounted.emplace_back(int(LogLines().size()), int(TestRunState.Counter));
  };
  RunFromTheBeginning();
  ASSERT_EQ(onDiskAndCounted.size(), 24u);
  for (const auto& [onDisk, counted] : onDiskAndCounted) EXPECT_EQ(onDisk, counted);
}

// The log is what a run cannot do without: nothing is loaded without it,
// and a line that cannot be written ends the run.
TEST_F(CatalogueTestRunTest, LogThatCannotBeWrittenIsToldAndEndsTheRun) {
  struct Case {
    const char* name;
    void (*prepare)();
    float counted;
  };
  const Case cases[] = {
      {"a folder of the log's name", [] { fs::create_directory(kTestRunLogName); }, 0.0f},
      {"a full disk", [] { fs::create_symlink("/dev/full", kTestRunLogName); }, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(kTestRunLogName);
    dialogs_->Clear();
    CurrentElement.Code.clear();
    c.prepare();
    RunFromTheBeginning();
    ASSERT_EQ(dialogs_->Shown().size(), 2u);
    EXPECT_EQ(dialogs_->Last().title, "Information");
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht erstellt werden!");
    EXPECT_EQ(TestRunState.Counter, c.counted);
    EXPECT_EQ(CurrentElement.Code.empty(), c.counted == 0.0f);
  }
  fs::remove_all(kTestRunLogName);
}

// A load that fails shows no box during the run; its line carries 1.
TEST_F(CatalogueTestRunTest, FailedLoadIsLoggedWithoutABox) {
  OfferModels({177});
  const CatalogueKey broken{177, 12, 500, 480, 514};
  const std::size_t start =
      std::size_t(ElementCatalogue.Tables[0][ElementCatalogue.Index[0].at(broken)].RecordStart);
  std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  auto decoded = DecodeCrossSectionRecord(std::span(block).subspan(start), RecordSource::Catalogue);
  ASSERT_TRUE(decoded);
  ASSERT_GE(decoded->Record.LayerCount, 2);
  decoded->Record.Layer(2).ContactJointWidth = 0;
  const std::vector<std::uint8_t> bytes = EncodeCrossSectionRecord(decoded->Record);
  std::copy(bytes.begin(), bytes.end(), block.begin() + long(start));

  RunFromTheBeginning();
  EXPECT_FALSE(ShowedLoadFailure());
  EXPECT_EQ(dialogs_->Last().text, "Test abgeschlossen.");
  const std::string brokenCode = ComposeTypeCode(broken, 0);
  int failed = 0;
  for (const LogLine& line : ParsedLog()) {
    EXPECT_EQ(line.flag, line.code == brokenCode ? "1" : "0") << line.code;
    failed += line.flag == "1" ? 1 : 0;
  }
  EXPECT_EQ(failed, 1);

  // Outside the run a failed load is told again.
  EXPECT_TRUE(ElementLoadFailureBox);
}

TEST(ReadStartPosition, ReadsDecimalHexadecimalAndBinaryIntoAByte) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},   {"abc", 0},   {"12", 12}, {"$1F", 31}, {"%101", 5},
      {"300", 44}, {"$FF", 0}, {"200", 0}, {"-3", 0},   {"$1G", 1},
  };
  for (const auto& [answer, position] : cases) EXPECT_EQ(ReadStartPosition(answer), position) << answer;
}

}  // namespace
}  // namespace element_test
