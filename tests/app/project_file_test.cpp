#include "app/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/event_loop.h"
#include "app/project_fixture.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/windows.h"
#include "results/result_panel_state.h"
#include "support/endless_files.h"
#include "support/memory_bound.h"
#include "support/user_actions.h"

namespace project_test {
namespace {

constexpr int W = kMainWindow;

class ProjectFileTest : public ProjectFixture {
 protected:
  // What an opening must leave alone when it fails.
  struct Shown {
    std::vector<std::uint8_t> inputs;
    std::string title;
    std::string fileTitle;
    int saved = 0;
    int language = 0;
    int resultsValid = 0;
    std::string code;
  };
  static Shown WhatIsShown() {
    return {EncodeProjectFile(CaptureProjectFile()), platform::GetWindowTitle(W), ProjectState.FileTitle,
            ProjectState.Saved, TextTables.Language, ResultPanelState.Valid, CurrentElement.Code};
  }
  static void ExpectShown(const Shown& before, const std::string& name) {
    const Shown now = WhatIsShown();
    EXPECT_EQ(now.inputs, before.inputs) << name;
    EXPECT_EQ(now.title, before.title) << name;
    EXPECT_EQ(now.fileTitle, before.fileTitle) << name;
    EXPECT_EQ(now.saved, before.saved) << name;
    EXPECT_EQ(now.language, before.language) << name;
    EXPECT_EQ(now.resultsValid, before.resultsValid) << name;
    EXPECT_EQ(now.code, before.code) << name;
  }
  // Opens as the command line does: no dialog, no question.
  static void OpenWithoutDialog(const std::string& path) {
    ProjectState.UseOpenDialog = 0;
    ProjectState.FilePath = path;
    OpenProjectFile();
    Pump();
  }
  // A project of a Rippe K5 element on two spans with category H, a light
  // partition and typed snow, made in `language`.
  void MakeProject(int language, int category) {
    UserToolBar(kLanguageButton[language - 1]);
    for (int combo : {kElementModelCombo, kSurfaceCombo, kLayerVariantCombo, kProfileCombo, kElementHeightCombo}) {
      test_support::Choose(W, combo, 1);
      Pump();
    }
    test_support::Choose(W, kVibrationCombo, 1);
    test_support::Choose(W, kServiceClassCombo, 1);
    Pump();
    UserEnter(kProjectNameField, "Halle Nord");
    UserTab(1);
    test_support::Choose(W, kSpanCountCombo, 1);
    Pump();
    UserEnter(kSpanLengthField + 1, "4200");
    UserEnter(kSpanLengthField + 2, "3600");
    UserTab(2);
    test_support::Choose(W, kUseCategoryCombo, category);
    Pump();
    UserClick(kPartitionLightOption);
    UserClick(kSnowCheck);
    UserEnter(kSnowLoadField, "1.25");
    test_support::Choose(W, kSnowDurationClassCombo, 1);
    Pump();
    UserTab(3);
    UserEnter(kPointDeadLoadField + 1, "2.5");
    UserEnter(kPointDeadPosField + 1, "1000");
  }
};

// Right after start-up: German, imposed load by category "keine" with no
// partition, EN, no snow, every text empty.
TEST_F(ProjectFileTest, StartUpProjectHasTheDocumentedBytes) {
  UserSave(PathOf("start"));
  ByteBuilder expected;
  expected.Long(0);                                                           // graphics
  for (int i = 0; i < 8; ++i) expected.Long(0);                               // element lists, classes
  expected.Lines(2);                                                          // project, position
  expected.Long(2).Long(0).Long(0).Lines(7);                                  // three spans, no cantilevers
  expected.Long(0).Long(0).Lines(7);                                          // no fill, dead loads
  expected.Long(1).Long(0).Long(1).Long(0).Long(0);                           // category "keine", no partition
  expected.Long(0);                                                           // no snow
  expected.Lines(28);                                                         // point loads
  expected.Long(0).Long(1).Long(-1).Long(-1).Long(1);                         // EN, no snow items, German
  const std::vector<std::uint8_t> bytes = expected.Take();
  ASSERT_EQ(bytes.size(), 188u);
  EXPECT_EQ(FileBytes(PathOf("start.kvt")), bytes);
  EXPECT_EQ(ProjectState.Saved, 1);
  EXPECT_EQ(ProjectState.FileTitle, "start");
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  start");
}

// Free imposed loads and the DIN snow load computed from zone 2 at 1200 m:
// sk = 0.25 + 1.91 * ((1200 + 140) / 760)^2 = 6.1877 kN/m², s = 0.8 * sk = 4.95.
TEST_F(ProjectFileTest, TypedImposedLoadsAndComputedSnowWriteTheirGroups) {
  platform::SetState(W, kNormDinOption, 1);
  platform::SetState(W, kInputTabPanel, 2);
  UserClick(kUseCategoryCheck);
  UserEnter(kImposedLoadField + 1, "2.5");
  UserEnter(kImposedLoadField + 2, "3");
  UserChoose(kDurationClassCombo, TextTables.Label[109]);  // "mittel"
  UserChoose(kPsiCombo, platform::GetItemText(W, kPsiCombo, 5));
  UserClick(kSnowCheck);
  UserEnter(kAltitudeField, "1200");
  UserChoose(kSnowZoneCombo, "2");
  UserEnter(kProjectNameField, "Müller Straße 12 €");
  UserSave(PathOf("Müller.kvt"));

  ByteBuilder expected;
  expected.Long(0);
  for (int i = 0; i < 8; ++i) expected.Long(0);
  expected.Line("M\xfcller Stra\xdf" "e 12 \x80").Line();
  expected.Long(2).Long(0).Long(0).Lines(7);
  expected.Long(0).Long(0).Lines(7);
  expected.Long(0).Line().Line("2.5").Line("3").Lines(4).Long(2).Long(5);  // free input, class 3, psi item 5
  expected.Long(1).Line("4.95").Long(1200).Long(1).Long(2).Float(0.8f);   // computed snow, zone "2"
  expected.Lines(28);
  expected.Long(1).Long(0).Long(-1).Long(-1).Long(1);
  EXPECT_EQ(FileBytes(PathOf("Müller.kvt")), expected.Take());
  EXPECT_EQ(ProjectState.FileTitle, "Müller.kvt");
}

// Under EN the snow load is typed: its text, the altitude and the compute
// check are written, zone and shape coefficient are not.
TEST_F(ProjectFileTest, TypedSnowWritesNoZoneNorCoefficient) {
  platform::SetState(W, kInputTabPanel, 2);
  UserClick(kSnowCheck);
  UserEnter(kSnowLoadField, "1.25");
  UserChoose(kSnowDurationClassCombo, TextTables.Label[53]);  // "mittel"
  UserSave(PathOf("snow"));

  ByteBuilder expected;
  expected.Long(0);
  for (int i = 0; i < 8; ++i) expected.Long(0);
  expected.Lines(2);
  expected.Long(2).Long(0).Long(0).Lines(7);
  expected.Long(0).Long(0).Lines(7);
  expected.Long(1).Long(0).Long(1).Long(0).Long(0);
  expected.Long(1).Line("1.25").Long(0).Long(0);
  expected.Lines(28);
  expected.Long(0).Long(1).Long(1).Long(0).Long(1);
  EXPECT_EQ(FileBytes(PathOf("snow.kvt")), expected.Take());
}

struct NameCase {
  const char* answer;
  const char* file;
  const char* title;
};

TEST_F(ProjectFileTest, SavedNamesGetTheExtensionUnlessTheyEndInIt) {
  const NameCase cases[] = {
      {"plan", "plan.kvt", "plan"},
      {"plan.kvt", "plan.kvt", "plan.kvt"},
      {"plan.KVT", "plan.KVT.kvt", "plan.KVT"},
  };
  for (const NameCase& c : cases) {
    UserSave(PathOf(c.answer));
    EXPECT_TRUE(FileExists(PathOf(c.file))) << c.answer;
    EXPECT_EQ(ProjectState.FilePath, PathOf(c.file));
    EXPECT_EQ(ProjectState.FileTitle, c.title);
    EXPECT_EQ(platform::GetWindowTitle(W), std::string("   VENDRALITH KVT-9 v2.01  -  ") + c.title);
  }
  EXPECT_EQ(WithProjectExtension("plan.kvt~"), "plan.kvt~");
  EXPECT_EQ(WithProjectExtension("plan.kv"), "plan.kv.kvt");
}

// A name that is no UTF-8 (Latin-1 "Müller" in a Latin-1 folder, from an old
// archive) is saved and opened under its own bytes; the title shows the
// foreign byte as a replacement character.
TEST_F(ProjectFileTest, NamesInAnyEncodingSaveAndOpen) {
  const std::string folder = PathOf("Gr\xFCn");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string path = folder + "/M\xFCller.kvt";
  const std::string shownTitle = "M\xEF\xBF\xBDller.kvt";
  MakeProject(1, 4);
  dialogs_->Clear();
  UserSave(folder + "/M\xFCller");
  EXPECT_EQ(ProjectState.FilePath, path);
  EXPECT_EQ(ProjectState.FileTitle, "M\xEF\xBF\xBDller");
  EXPECT_EQ(ProjectState.Saved, 1);
  EXPECT_EQ(dialogs_->Shown().size(), 1u);  // the save dialog only
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    entries.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(entries, std::vector<std::string>{"M\xFCller.kvt"});
  const std::vector<std::uint8_t> saved = FileBytes(path);

  Restart();
  UserOpen(path);
  const std::vector<std::string> texts = dialogs_->ShownTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Datei konnte nicht geladen werden!"), 0);
  EXPECT_EQ(platform::GetText(W, kProjectNameField), "Halle Nord");
  EXPECT_EQ(EncodeProjectFile(CaptureProjectFile()), saved);
  EXPECT_EQ(ProjectState.FileTitle, shownTitle);
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  " + shownTitle);

  // Saved again under the name it was opened from, which the save dialog
  // proposes, it replaces that file.
  UserEnter(kProjectNameField, "Halle S\xC3\xBC" "d");
  UserSave(path);
  EXPECT_EQ(dialogs_->Last().kind, test_support::BoxKind::Save);
  EXPECT_EQ(dialogs_->Last().preset, path);
  EXPECT_EQ(DecodeProjectFile(FileBytes(path))->ProjectName, "Halle S\xC3\xBC" "d");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(ProjectFileTest, SaveDialogShowsTitleAndFilterAndCancelWritesNothing) {
  ProjectState.Saved = 0;
  UserToolBar(kSaveProjectButton);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().kind, test_support::BoxKind::Save);
  EXPECT_EQ(dialogs_->Last().title, "Speichern...");
  EXPECT_EQ(dialogs_->Last().filter, "Vendralith-Datei|*.kvt");
  EXPECT_EQ(dialogs_->Last().preset, "");
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_EQ(ProjectState.Saved, 0);
  EXPECT_EQ(ProjectState.FileTitle, "neu");
}

// A failed write or commit keeps the previous file byte for byte and the
// project unsaved.
TEST_F(ProjectFileTest, FailedSaveKeepsThePreviousFile) {
  UserSave(PathOf("plan"));
  const std::vector<std::uint8_t> previous = FileBytes(PathOf("plan.kvt"));
  UserEnter(kProjectNameField, "geändert");
  for (platform::FileStep failing : {platform::FileStep::Write, platform::FileStep::Commit}) {
    platform::SetFileFaultHook([failing](platform::FileStep step) { return step == failing; });
    dialogs_->Clear();
    UserSave(PathOf("plan"));
    ASSERT_EQ(dialogs_->Shown().size(), 2u);
    EXPECT_EQ(dialogs_->Last().title, "Information");
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht erstellt werden!");
    EXPECT_EQ(ProjectState.Saved, 0);
    EXPECT_EQ(FileBytes(PathOf("plan.kvt")), previous);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plan.kvt"});
  }
  platform::SetFileFaultHook({});
  UserSave(PathOf("neu/plan"));  // no such folder
  EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht erstellt werden!");
  EXPECT_EQ(ProjectState.Saved, 0);
  EXPECT_EQ(ProjectState.FileTitle, "plan");
}

TEST_F(ProjectFileTest, DamagedOrMissingFilesChangeNothing) {
  UserSave(PathOf("good"));
  const std::vector<std::uint8_t> good = FileBytes(PathOf("good.kvt"));
  UserEnter(kProjectNameField, "ungespeichert");
  const Shown before = WhatIsShown();
  const std::vector<std::string> entries = FolderEntries();

  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  for (size_t size = 0; size < good.size(); size += 7) {
    files.push_back({"prefix " + std::to_string(size), {good.begin(), good.begin() + std::ptrdiff_t(size)}});
  }
  files.push_back({"all but the last byte", {good.begin(), good.end() - 1}});
  const std::string text = "Dies ist keine Projektdatei.\r\nZweite Zeile\r\n";
  files.push_back({"text file", {text.begin(), text.end()}});
  std::vector<std::uint8_t> huge = good;
  huge.resize(70000, 0);
  files.push_back({"over 64 KiB", huge});
  std::vector<std::uint8_t> flag = good;
  flag[0] = 2;
  files.push_back({"graphics flag 2", flag});
  ProjectFileRecord damaged = *DecodeProjectFile(good);
  damaged.ModelItem = 1000;
  files.push_back({"item 1000", EncodeProjectFile(damaged)});
  damaged = *DecodeProjectFile(good);
  damaged.Position = std::string(5000, 'x');
  files.push_back({"5000-byte line", EncodeProjectFile(damaged)});
  for (float coefficient : {std::numeric_limits<float>::quiet_NaN(), 10000.0f}) {
    damaged = *DecodeProjectFile(good);
    damaged.SnowState = 1;
    damaged.ComputeSnowState = 1;
    damaged.ShapeCoefficient = coefficient;
    files.push_back({"coefficient " + std::to_string(coefficient), EncodeProjectFile(damaged)});
  }
  for (const auto& [name, bytes] : files) {
    WriteFileBytes(PathOf("bad.kvt"), bytes);
    dialogs_->Clear();
    OpenWithoutDialog(PathOf("bad.kvt"));
    ASSERT_EQ(dialogs_->Shown().size(), 1u) << name;
    EXPECT_EQ(dialogs_->Last().title, "Information");
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!");
    ExpectShown(before, name);
  }
  std::filesystem::remove(PathOf("bad.kvt"));
  for (const std::string& path : {PathOf("missing.kvt"), folder_}) {
    dialogs_->Clear();
    OpenWithoutDialog(path);
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!") << path;
    ExpectShown(before, path);
  }
  EXPECT_EQ(FolderEntries(), entries);
}

// What is no regular file is refused at once, chosen in the open dialog
// (whose filter offers every file) or named as on the command line: a
// device that never ends, a pipe that no program writes to, a folder.
TEST_F(ProjectFileTest, SpecialFilesAreRefusedAtOnce) {
  UserSave(PathOf("good"));
  UserEnter(kProjectNameField, "ungespeichert");
  const Shown before = WhatIsShown();
  test_support::PipeWithoutWriter pipe(PathOf("pipe.kvt"));
  ASSERT_TRUE(pipe.Made());
  const test_support::MemoryBound bound;
  for (const std::string& path : {std::string(test_support::kEndlessDevice), pipe.Path(), folder_}) {
    for (const bool dialog : {true, false}) {
      const std::string name = path + (dialog ? " from the dialog" : " from the command line");
      dialogs_->Clear();
      const auto start = std::chrono::steady_clock::now();
      if (dialog) {
        dialogs_->Answer(platform::kAnswerNo);  // the question about the unsaved name
        UserOpen(path);
      } else {
        OpenWithoutDialog(path);
      }
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
      EXPECT_EQ(dialogs_->Last().title, "Information") << name;
      EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!") << name;
      ExpectShown(before, name);
    }
  }
}

TEST_F(ProjectFileTest, AcceptedOdditiesOpen) {
  UserSave(PathOf("good"));
  ProjectFileRecord project = *DecodeProjectFile(FileBytes(PathOf("good.kvt")));
  project.Language = 7;
  project.ProjectName = "Fremd";
  std::vector<std::uint8_t> bytes = EncodeProjectFile(project);
  // Lines ended by a lone LF, and bytes after the last field.
  std::erase(bytes, std::uint8_t('\r'));
  bytes.insert(bytes.end(), {1, 2, 3});
  WriteFileBytes(PathOf("odd.kvt"), bytes);
  UserToolBar(kLanguageButton[3]);
  ProjectState.Saved = 1;
  dialogs_->Clear();
  UserOpen(PathOf("odd.kvt"));
  EXPECT_EQ(platform::GetText(W, kProjectNameField), "Fremd");
  EXPECT_EQ(TextTables.Language, 4);  // a language outside 1..4 leaves the one shown
  EXPECT_EQ(ProjectState.FileTitle, "odd.kvt");
}

// A file whose point load lies beyond its span (saved while the span was
// being retyped, say) opens with that load at the span's start, as leaving
// the span's field would have put it; a load at the span's end stays.
TEST_F(ProjectFileTest, PointLoadBeyondItsSpanOpensAtTheSpansStart) {
  MakeProject(1, 5);
  UserSave(PathOf("real"));
  ProjectFileRecord project = *DecodeProjectFile(FileBytes(PathOf("real.kvt")));
  ASSERT_EQ(project.SpanLength[1], "4200");
  project.PointDeadPos[1] = "4201";
  project.PointImposedLoad[1] = "1.5";
  project.PointImposedPos[1] = "4200";
  WriteFileBytes(PathOf("beyond.kvt"), EncodeProjectFile(project));
  OpenWithoutDialog(PathOf("beyond.kvt"));
  EXPECT_EQ(platform::GetText(W, kSpanLengthField + 1), "4200");
  EXPECT_EQ(platform::GetText(W, kPointDeadPosField + 1), "0");
  EXPECT_EQ(platform::GetText(W, kPointImposedPosField + 1), "4200");
  EXPECT_EQ(platform::GetText(W, kPointDeadLoadField + 1), "2.5");
  EXPECT_EQ(ProjectState.Saved, 0);  // what is shown is no longer the file
}

// Damaged copies of a real project: each either opens with every value in
// its field or shows the message and changes nothing.
TEST_F(ProjectFileTest, DamagedCopiesOpenInRangeOrNotAtAll) {
  MakeProject(1, 5);
  UserSave(PathOf("real"));
  const std::vector<std::uint8_t> good = FileBytes(PathOf("real.kvt"));
  std::mt19937 random(4711);
  int opened = 0;
  int refused = 0;
  // The decoder alone takes thousands of damaged copies; opened through
  // the window, each copy also shows that a refusal changes nothing.
  for (int trial = 0; trial < 250; ++trial) {
    std::vector<std::uint8_t> bytes = good;
    for (int e = 0; e < 3; ++e) {
      const size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0: bytes[at] ^= std::uint8_t(1u << (random() % 8)); break;
        case 1: bytes.resize(std::max<size_t>(at, bytes.size() - 8)); break;
        default: bytes.insert(bytes.begin() + std::ptrdiff_t(at), std::uint8_t(random())); break;
      }
    }
    WriteFileBytes(PathOf("copy.kvt"), bytes);
    const Shown before = WhatIsShown();
    dialogs_->Clear();
    OpenWithoutDialog(PathOf("copy.kvt"));
    const bool refusedNow = !dialogs_->Shown().empty() && dialogs_->Last().text == "Datei konnte nicht geladen werden!";
    if (refusedNow) {
      ++refused;
      ExpectShown(before, "trial " + std::to_string(trial));
    } else {
      ++opened;
      EXPECT_TRUE(DecodeProjectFile(EncodeProjectFile(CaptureProjectFile()))) << trial;
      EXPECT_EQ(ProjectState.FileTitle, "copy.kvt");
    }
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
}

// Every choice the file holds comes back, whichever language the file was
// written in and whichever is shown when it is opened.
TEST_F(ProjectFileTest, ProjectsComeBackInEveryPairOfLanguages) {
  for (int fileLanguage = 1; fileLanguage <= 4; ++fileLanguage) {
    for (int openLanguage = 1; openLanguage <= 4; ++openLanguage) {
      // EN categories: H is 13 in the short list and 15 in the French one,
      // which alone has the garages F (13) and G (14).
      const int frenchCategories[] = {13, 14, 15, 6};
      const int category = fileLanguage == 2 ? frenchCategories[openLanguage - 1] : (openLanguage % 2 ? 13 : 4);
      const std::string name = std::to_string(fileLanguage) + std::to_string(openLanguage);
      MakeProject(fileLanguage, category);
      UserSave(PathOf(name));
      const std::vector<std::uint8_t> saved = FileBytes(PathOf(name + ".kvt"));
      const ProjectFileRecord savedRecord = *DecodeProjectFile(saved);
      ASSERT_EQ(savedRecord.UseCategoryItem, category) << name;
      const std::string code = CurrentElement.Code;
      const LoadInputRecord loads = LoadInput;
      ASSERT_FALSE(code.empty());

      Restart();
      UserToolBar(kLanguageButton[openLanguage - 1]);
      ProjectState.Saved = 1;
      UserOpen(PathOf(name + ".kvt"));
      EXPECT_EQ(EncodeProjectFile(CaptureProjectFile()), saved) << name;
      EXPECT_EQ(TextTables.Language, fileLanguage) << name;
      EXPECT_EQ(LoadInput.CategoryIndex, category) << name;
      EXPECT_EQ(LoadInput.SnowZoneItem, loads.SnowZoneItem) << name;
      EXPECT_EQ(LoadInput.SnowDurationItem, savedRecord.SnowDurationItem) << name;
      EXPECT_EQ(LoadInput.SnowPsiItem, savedRecord.SnowPsiItem) << name;
      EXPECT_FLOAT_EQ(LoadInput.CategoryLoad, loads.CategoryLoad) << name;
      EXPECT_EQ(LoadInput.ImposedDurationClass, loads.ImposedDurationClass) << name;
      EXPECT_EQ(CurrentElement.Code, code) << name;
      EXPECT_EQ(ProjectState.Saved, 1) << name;  // nothing changed since the file was written
      EXPECT_FALSE(platform::IsEnabled(W, kCalculateButton));
      UserSave(PathOf(name + "again"));
      EXPECT_EQ(FileBytes(PathOf(name + "again.kvt")), saved) << name;
      Restart();
    }
  }
}

// The open dialog cancelled leaves the project shown as it was: its inputs,
// title and results, and whether it counts as saved.
TEST_F(ProjectFileTest, CancelledOpenDialogChangesNothing) {
  for (const int saved : {1, 0}) {
    const std::string name = saved == 1 ? "saved" : "changed";
    ProjectState.Saved = saved;
    const Shown before = WhatIsShown();
    dialogs_->Clear();
    if (saved == 0) dialogs_->Answer(platform::kAnswerNo);  // not to be saved first
    UserToolBar(kOpenProjectButton);
    EXPECT_EQ(dialogs_->Last().kind, test_support::BoxKind::Open) << name;
    EXPECT_EQ(dialogs_->Last().title, "Öffnen...");
    EXPECT_EQ(dialogs_->Last().filter, "Vendralith-Datei (*.kvt)|*.kvt|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(ProjectState.FilePath, "") << name;
    ExpectShown(before, name);
  }
}

// The open and the save dialog name the project file type alike, in every
// language ("Vendralith-Datei (*.kvt)" as the dialogs show both).
TEST_F(ProjectFileTest, OpenAndSaveNameTheFileTypeAlike) {
  const auto typeName = [](const std::string& filter) {
    const std::string first = filter.substr(0, filter.find('|'));
    return first.substr(0, first.find(" ("));
  };
  for (int language = 1; language <= kLanguageCount; ++language) {
    UserToolBar(kLanguageButton[language - 1]);
    ProjectState.Saved = 1;
    dialogs_->Clear();
    UserToolBar(kOpenProjectButton);
    UserToolBar(kSaveProjectButton);
    ASSERT_EQ(dialogs_->Shown().size(), 2u) << language;
    const std::string open = dialogs_->Shown()[0].filter;
    const std::string save = dialogs_->Shown()[1].filter;
    EXPECT_EQ(typeName(open), typeName(save)) << open << " / " << save;
    EXPECT_EQ(open.substr(0, open.find('|')), typeName(save) + " (*.kvt)") << language;
  }
}

struct QuestionCase {
  const char* name;
  int answer;
  bool opens;
};

// Opening over unsaved changes asks first; only Yes with a save that
// succeeded, or No, goes on to the open dialog.
TEST_F(ProjectFileTest, OpeningOverUnsavedChangesAsksFirst) {
  const QuestionCase cases[] = {
      {"cancel", platform::kAnswerCancel, false},
      {"no", platform::kAnswerNo, true},
      {"yes, save cancelled", platform::kAnswerYes, false},
  };
  for (const QuestionCase& c : cases) {
    ProjectState.Saved = 0;
    dialogs_->Clear();
    dialogs_->Answer(c.answer);
    UserToolBar(kOpenProjectButton);
    ASSERT_GE(dialogs_->Shown().size(), 1u);
    EXPECT_EQ(dialogs_->Shown()[0].text, "Möchten Sie die Änderungen in 'neu' speichern ?") << c.name;
    EXPECT_EQ(dialogs_->Shown()[0].buttons, platform::Buttons::YesNoCancel);
    const bool opened = dialogs_->Last().kind == test_support::BoxKind::Open;
    EXPECT_EQ(opened, c.opens) << c.name;
  }
  ProjectState.Saved = 0;
  dialogs_->Clear();
  dialogs_->Answer(platform::kAnswerYes);
  dialogs_->Answer(PathOf("kept"));
  UserToolBar(kOpenProjectButton);
  EXPECT_TRUE(FileExists(PathOf("kept.kvt")));
  EXPECT_EQ(dialogs_->Last().kind, test_support::BoxKind::Open);
}

}  // namespace
}  // namespace project_test
