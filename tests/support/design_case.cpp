#include "support/design_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/project_file.h"
#include "app/project_file_record.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace test_support {
namespace {

constexpr int W = kMainWindow;

// The element tab's user steps, which the element tests share.
struct UserSteps : element_test::ElementTabFixture {
  using ElementTabFixture::UserChoose;
  using ElementTabFixture::UserChooseElement;
  using ElementTabFixture::UserClick;
  using ElementTabFixture::UserEnter;
  using ElementTabFixture::UserTab;
};

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "<number> +- <tolerance>".
bool ReadUtilisation(const std::string& value, std::optional<ExpectedUtilisation>& out) {
  std::istringstream in(value);
  ExpectedUtilisation u;
  std::string sign;
  if (!(in >> u.value >> sign >> u.tolerance) || sign != "+-") return false;
  out = u;
  return true;
}

bool ReadWhole(const std::string& value, std::optional<int>& out) {
  std::istringstream in(value);
  int n = 0;
  if (!(in >> n) || !in.eof()) return false;
  out = n;
  return true;
}

// "<kN> at <mm>".
bool ReadPointLoad(int column, const std::string& value, std::vector<PointLoadEntry>& out) {
  const auto at = value.find(" at ");
  if (at == std::string::npos) return false;
  out.push_back({column, Trim(value.substr(0, at)), Trim(value.substr(at + 4))});
  return true;
}

// A key ending in a column or span number: "<prefix> <n>".
bool NumberedKey(const std::string& key, const std::string& prefix, int low, int high, int& n) {
  if (key.rfind(prefix + " ", 0) != 0) return false;
  std::istringstream in(key.substr(prefix.size() + 1));
  return (in >> n) && in.eof() && n >= low && n <= high;
}

bool ReadEntry(DesignCase& c, const std::string& key, const std::string& value) {
  const std::pair<const char*, std::string*> plain[] = {
      {"model", &c.model},           {"surface", &c.surface},      {"variant", &c.variant},
      {"profile", &c.profile},       {"height", &c.height},        {"fire class", &c.fireClass},
      {"service class", &c.serviceClass}, {"vibration", &c.vibration}, {"spans", &c.spanCount},
      {"left cantilever", &c.lengths[0]}, {"right cantilever", &c.lengths[6]}, {"snow", &c.snow},
      {"use category", &c.useCategory}, {"partitions", &c.partitions}, {"altitude", &c.altitude},
      {"norm", &c.norm}};
  for (const auto& [name, field] : plain) {
    if (key == name) {
      *field = value;
      return true;
    }
  }
  int n = 0;
  if (NumberedKey(key, "span", 1, 5, n)) {
    c.lengths[n] = value;
    return true;
  }
  if (NumberedKey(key, "dead load", 0, 6, n)) {
    c.deadLoads.emplace_back(n, value);
    return true;
  }
  if (NumberedKey(key, "point dead", 0, 6, n)) return ReadPointLoad(n, value, c.pointDead);
  if (NumberedKey(key, "point imposed", 0, 6, n)) return ReadPointLoad(n, value, c.pointImposed);
  if (key == "expect bending positive") return ReadUtilisation(value, c.bendingPositive);
  if (key == "expect bending negative") return ReadUtilisation(value, c.bendingNegative);
  if (key == "expect shear") return ReadUtilisation(value, c.shear);
  if (NumberedKey(key, "expect deflection", 1, 3, n)) return ReadUtilisation(value, c.deflection[n]);
  if (key == "expect governing bending positive") return ReadWhole(value, c.governingBendingPositive);
  if (key == "expect governing bending negative") return ReadWhole(value, c.governingBendingNegative);
  if (key == "expect governing shear") return ReadWhole(value, c.governingShear);
  if (key == "expect vibration verdict") return ReadWhole(value, c.vibrationVerdict);
  if (key == "expect face") {
    if (value != "tick" && value != "flash") return false;
    c.faceTick = value == "tick";
    return true;
  }
  return false;
}

void Tab(int tab) { UserSteps::UserTab(tab); }

void Enter(int field, const std::string& text) { UserSteps::UserEnter(field, text); }

void Tick(int check) {
  if (platform::GetState(W, check) != 1) UserSteps::UserClick(check);
}

void Untick(int check) {
  if (platform::GetState(W, check) != 0) UserSteps::UserClick(check);
}

// The inputs saved as a project file with the DIN option on and the site
// altitude, then opened again; the load tabs' checks enable calculate.
void ReopenUnderDin(const DesignCase& c) {
  ProjectFileRecord project = CaptureProjectFile();
  project.NormDinState = 1;
  project.NormEnState = 0;
  if (!c.altitude.empty()) project.Altitude = std::int32_t(platform::WholeValue(c.altitude));
  const std::string folder = MakeTemporaryFolder("kvt-din-case");
  const std::string path = folder + "/din.kvt";
  const std::vector<std::uint8_t> bytes = EncodeProjectFile(project);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ProjectState.UseOpenDialog = 0;
  ProjectState.FilePath = path;
  OpenProjectFile();
  std::filesystem::remove_all(folder);
  Tab(1);
  Tab(2);
  if (!c.pointDead.empty() || !c.pointImposed.empty()) Tab(3);
}

}  // namespace

std::vector<std::string> DesignCaseFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(KVT_SOURCE_DIR "/tests/design_cases")) {
    if (entry.path().extension() == ".case") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

DesignCase ReadDesignCase(const std::string& path, std::string& error) {
  DesignCase c;
  c.file = path;
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return c;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    const auto colon = text.find(':');
    if (colon == std::string::npos || !ReadEntry(c, Trim(text.substr(0, colon)), Trim(text.substr(colon + 1)))) {
      error = path + ":" + std::to_string(number) + ": cannot read \"" + text + "\"";
      return c;
    }
  }
  return c;
}

void EnterAndCalculate(const DesignCase& c) {
  UserSteps::UserChooseElement({c.model, c.surface, c.variant, c.profile, c.height, c.fireClass});
  EnterInputAndCalculate(c);
}

void EnterInputAndCalculate(const DesignCase& c) {
  if (!c.serviceClass.empty()) UserSteps::UserChoose(kServiceClassCombo, c.serviceClass);
  if (!c.vibration.empty()) UserSteps::UserChoose(kVibrationCombo, c.vibration);
  // The cases check the results, not the analysis window.
  Untick(kGraphicsCheck);

  Tab(1);
  UserSteps::UserChoose(kSpanCountCombo, c.spanCount);
  if (!c.lengths[0].empty()) Tick(kLeftCantileverCheck);
  if (!c.lengths[6].empty()) Tick(kRightCantileverCheck);
  for (int column = 0; column < 7; ++column) {
    if (!c.lengths[column].empty()) Enter(kSpanLengthField + column, c.lengths[column]);
  }

  Tab(2);
  if (!c.snow.empty()) {
    Tick(kSnowCheck);
    Enter(kSnowLoadField, c.snow);
  }
  for (const auto& [column, load] : c.deadLoads) Enter(kDeadLoadField + column, load);
  if (!c.useCategory.empty()) UserSteps::UserChoose(kUseCategoryCombo, c.useCategory);
  if (c.partitions == "light") UserSteps::UserClick(kPartitionLightOption);
  if (c.partitions == "heavy") UserSteps::UserClick(kPartitionHeavyOption);

  if (!c.pointDead.empty() || !c.pointImposed.empty()) {
    Tab(3);
    for (const PointLoadEntry& p : c.pointDead) {
      Enter(kPointDeadLoadField + p.column, p.force);
      Enter(kPointDeadPosField + p.column, p.position);
    }
    for (const PointLoadEntry& p : c.pointImposed) {
      Enter(kPointImposedLoadField + p.column, p.force);
      Enter(kPointImposedPosField + p.column, p.position);
    }
  }
  if (c.norm == "DIN") ReopenUnderDin(c);
  UserSteps::UserClick(kCalculateButton);
}

std::string DesignCaseName(const ::testing::TestParamInfo<std::string>& info) {
  return std::filesystem::path(info.param).stem().string();
}

DesignCase RippeK5NsiCase(const std::string& height) {
  DesignCase c;
  c.model = "SARVO Rippe K5";
  c.surface = "NSI (38,5mm)";
  c.variant = "_z0_p0";
  c.profile = "geschlossen";
  c.height = height;
  c.fireClass = "R-0";
  return c;
}

void TypeDeadLoadInEveryColumn(DesignCase& c, const std::string& load) {
  for (int column = 0; column < 7; ++column)
    if (!c.lengths[column].empty()) c.deadLoads.emplace_back(column, load);
}

void CalculateDesignCaseFile(const std::string& path, DesignCase* read) {
  std::string error;
  const DesignCase c = ReadDesignCase(path, error);
  ASSERT_EQ(error, "") << path;
  EnterAndCalculate(c);
  ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run";
  if (read) *read = c;
}

}  // namespace test_support
