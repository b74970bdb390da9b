#include "app/project_file_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temporary_folder.h"

namespace {

// A project with every conditional group present that can be: free imposed
// loads exclude the category group, so two records cover all fields.
ProjectFileRecord FreeLoadProject() {
  ProjectFileRecord r;
  r.ModelItem = 1;
  r.SurfaceItem = 1;
  r.LayerItem = 2;
  r.ProfileItem = 3;
  r.HeightItem = 4;
  r.ServiceClassItem = 1;
  r.FireClassItem = 0;
  r.VibrationItem = 1;
  r.ProjectName = "Halle Nord";
  r.Position = "Pos 3";
  r.SpanCountItem = 1;
  r.SpanLength = {"", "4500", "3800", "", "", "", ""};
  r.DeadLoad = {"", "1.5", "1.5", "", "", "", ""};
  r.UseCategoryState = 0;
  r.ImposedLoad = {"", "2.0", "2.0", "", "", "", ""};
  r.DurationClassItem = 2;
  r.PsiItem = 4;
  r.SnowState = 1;
  r.SnowLoad = "1.10";
  r.Altitude = 480;
  r.ComputeSnowState = 1;
  r.SnowZoneItem = 2;
  r.ShapeCoefficient = 0.8f;
  r.NormDinState = 1;
  r.SnowDurationItem = -1;
  r.SnowPsiItem = -1;
  r.Language = 2;
  return r;
}

ProjectFileRecord CategoryProject() {
  ProjectFileRecord r = FreeLoadProject();
  r.UseCategoryState = 1;
  r.UseCategoryItem = 15;
  r.PartitionState = {0, 1, 0};
  r.SnowState = 0;
  r.NormDinState = 0;
  r.NormEnState = 1;
  r.SnowDurationItem = 1;
  r.SnowPsiItem = 0;
  return r;
}

void ExpectSameProject(const ProjectFileRecord& a, const ProjectFileRecord& b) {
  EXPECT_EQ(EncodeProjectFile(a), EncodeProjectFile(b));
}

TEST(ProjectFileRecord, DecodesWhatItEncodes) {
  for (const ProjectFileRecord& project : {FreeLoadProject(), CategoryProject(), ProjectFileRecord{}}) {
    const std::vector<std::uint8_t> bytes = EncodeProjectFile(project);
    const std::optional<ProjectFileRecord> decoded = DecodeProjectFile(bytes);
    ASSERT_TRUE(decoded);
    ExpectSameProject(*decoded, project);
    EXPECT_EQ(decoded->ProjectName, project.ProjectName);
  }
}

// The longest file the reader takes, every line at its longest and every
// group present that can be, is read from disk whole.
TEST(ProjectFileRecord, LongestFileIsReadFromDisk) {
  ProjectFileRecord project = FreeLoadProject();
  const std::string line(kLongestProjectLine, 'x');
  project.ProjectName = project.Position = project.SnowLoad = line;
  for (auto* texts : {&project.SpanLength, &project.DeadLoad, &project.ImposedLoad, &project.PointDeadLoad,
                      &project.PointDeadPos, &project.PointImposedLoad, &project.PointImposedPos}) {
    texts->fill(line);
  }
  const std::vector<std::uint8_t> bytes = EncodeProjectFile(project);
  // 52 lines of 1024 bytes and CR LF; 26 whole numbers and one float of 4 bytes.
  ASSERT_EQ(bytes.size(), 52u * 1026u + 27u * 4u);

  const std::string folder = test_support::MakeTemporaryFolder("kvt-longest");
  ASSERT_FALSE(folder.empty());
  const std::string path = folder + "/longest.kvt";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  constexpr int kFile = 1;
  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  std::vector<std::uint8_t> read;
  while (!platform::AtEndOfFile(kFile)) read.push_back(std::uint8_t(platform::ReadByte(kFile)));
  platform::CloseFile(kFile);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(read, bytes);
  EXPECT_TRUE(DecodeProjectFile(read));
}

// A pasted line break would end the text early and shift every field after it.
TEST(ProjectFileRecord, LineBreaksAndNulInATextAreWrittenAsBlanks) {
  ProjectFileRecord project = CategoryProject();
  project.ProjectName = std::string("a\rb\nc") + '\0' + "d";
  const std::optional<ProjectFileRecord> decoded = DecodeProjectFile(EncodeProjectFile(project));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->ProjectName, "a b c d");
  EXPECT_EQ(decoded->Position, "Pos 3");
}

TEST(ProjectFileRecord, EveryProperPrefixIsDamaged) {
  for (const ProjectFileRecord& project : {FreeLoadProject(), CategoryProject()}) {
    const std::vector<std::uint8_t> bytes = EncodeProjectFile(project);
    for (size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_FALSE(DecodeProjectFile(std::span(bytes.data(), size))) << size;
    }
  }
}

struct DamagedCase {
  const char* name;
  void (*damage)(ProjectFileRecord&);
};

TEST(ProjectFileRecord, ValuesOutsideTheirFieldsAreDamaged) {
  const DamagedCase cases[] = {
      {"graphics 2", [](ProjectFileRecord& r) { r.GraphicsState = 2; }},
      {"left cantilever 2", [](ProjectFileRecord& r) { r.LeftCantileverState = 2; }},
      {"right cantilever 2", [](ProjectFileRecord& r) { r.RightCantileverState = 2; }},
      {"fill 2", [](ProjectFileRecord& r) { r.FillState = 2; }},
      {"use category 2", [](ProjectFileRecord& r) { r.UseCategoryState = 2; }},
      {"snow 2", [](ProjectFileRecord& r) { r.SnowState = 2; }},
      {"compute snow 2", [](ProjectFileRecord& r) { r.ComputeSnowState = 2; }},
      {"DIN 2", [](ProjectFileRecord& r) { r.NormDinState = 2; }},
      {"EN 2", [](ProjectFileRecord& r) { r.NormEnState = 2; }},
      {"model item 1000", [](ProjectFileRecord& r) { r.ModelItem = 1000; }},
      {"model item 8", [](ProjectFileRecord& r) { r.ModelItem = 8; }},
      {"height item 21", [](ProjectFileRecord& r) { r.HeightItem = 21; }},
      {"layer item 12", [](ProjectFileRecord& r) { r.LayerItem = 12; }},
      {"span count item -2", [](ProjectFileRecord& r) { r.SpanCountItem = -2; }},
      {"psi item 7", [](ProjectFileRecord& r) { r.PsiItem = 7; }},
      {"snow zone item 5", [](ProjectFileRecord& r) { r.SnowZoneItem = 5; }},
      {"density 10000", [](ProjectFileRecord& r) { r.FillDensity = 10000; }},
      {"altitude -1000", [](ProjectFileRecord& r) { r.Altitude = -1000; }},
      {"coefficient NaN", [](ProjectFileRecord& r) { r.ShapeCoefficient = std::numeric_limits<float>::quiet_NaN(); }},
      {"coefficient 10000", [](ProjectFileRecord& r) { r.ShapeCoefficient = 10000.0f; }},
      {"coefficient -0.1", [](ProjectFileRecord& r) { r.ShapeCoefficient = -0.1f; }},
      {"5000-byte line", [](ProjectFileRecord& r) { r.Position = std::string(5000, 'x'); }},
  };
  for (const DamagedCase& c : cases) {
    ProjectFileRecord project = FreeLoadProject();
    c.damage(project);
    EXPECT_FALSE(DecodeProjectFile(EncodeProjectFile(project))) << c.name;
  }
  ProjectFileRecord category = CategoryProject();
  category.UseCategoryItem = 20;
  EXPECT_FALSE(DecodeProjectFile(EncodeProjectFile(category)));
  category = CategoryProject();
  category.PartitionState[2] = 2;
  EXPECT_FALSE(DecodeProjectFile(EncodeProjectFile(category)));
}

TEST(ProjectFileRecord, LimitsThemselvesAreAccepted) {
  ProjectFileRecord project = FreeLoadProject();
  project.Position = std::string(kLongestProjectLine, 'x');
  project.Altitude = 9999;
  project.FillDensity = -999;
  project.ShapeCoefficient = 9999.0f;
  project.HeightItem = 20;
  EXPECT_TRUE(DecodeProjectFile(EncodeProjectFile(project)));
}

// Lines ended by a lone CR, LF or NUL, bytes after the last field and any
// language number are read as they come.
TEST(ProjectFileRecord, AcceptedOdditiesDecode) {
  std::vector<std::uint8_t> bytes = EncodeProjectFile(CategoryProject());
  bytes.push_back(0x55);
  bytes.push_back(0xAA);
  ASSERT_TRUE(DecodeProjectFile(bytes));

  ProjectFileRecord foreign = CategoryProject();
  foreign.Language = 7;
  const std::optional<ProjectFileRecord> decoded = DecodeProjectFile(EncodeProjectFile(foreign));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Language, 7);

  for (std::uint8_t end : {std::uint8_t('\r'), std::uint8_t('\n'), std::uint8_t(0)}) {
    std::vector<std::uint8_t> lone;
    const std::vector<std::uint8_t> full = EncodeProjectFile(CategoryProject());
    for (size_t i = 0; i < full.size(); ++i) {
      // Every CR LF becomes the one byte.
      if (full[i] == '\r' && i + 1 < full.size() && full[i + 1] == '\n') {
        lone.push_back(end);
        ++i;
      } else {
        lone.push_back(full[i]);
      }
    }
    const std::optional<ProjectFileRecord> odd = DecodeProjectFile(lone);
    ASSERT_TRUE(odd) << int(end);
    EXPECT_EQ(odd->SpanLength[2], "3800");
    ExpectSameProject(*odd, CategoryProject());
  }
}

// Whatever the bytes, the reader either rejects them or gives a project whose
// every value lies in its field, so writing it again reads back the same.
TEST(ProjectFileRecord, DamagedBytesNeverGiveValuesOutOfRange) {
  std::mt19937 random(20261212);
  const std::vector<std::uint8_t> originals[] = {EncodeProjectFile(FreeLoadProject()),
                                                 EncodeProjectFile(CategoryProject())};
  int accepted = 0;
  for (int trial = 0; trial < 6000; ++trial) {
    std::vector<std::uint8_t> bytes = originals[trial % 2];
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0: bytes[at] ^= std::uint8_t(1u << (random() % 8)); break;
        case 1: bytes.resize(at); break;
        default: bytes.insert(bytes.begin() + std::ptrdiff_t(at), std::uint8_t(random())); break;
      }
    }
    const std::optional<ProjectFileRecord> decoded = DecodeProjectFile(bytes);
    if (!decoded) continue;
    ++accepted;
    const ProjectFileRecord& r = *decoded;
    for (std::int32_t state : {r.GraphicsState, r.LeftCantileverState, r.RightCantileverState, r.FillState,
                               r.UseCategoryState, r.SnowState, r.NormDinState, r.NormEnState}) {
      EXPECT_TRUE(state == 0 || state == 1);
    }
    EXPECT_TRUE(r.ModelItem >= -1 && r.ModelItem <= 7);
    EXPECT_TRUE(r.Altitude >= -999 && r.Altitude <= 9999);
    EXPECT_TRUE(std::isfinite(r.ShapeCoefficient) && r.ShapeCoefficient >= 0 && r.ShapeCoefficient <= 9999);
    const std::optional<ProjectFileRecord> again = DecodeProjectFile(EncodeProjectFile(r));
    ASSERT_TRUE(again);
    ExpectSameProject(*again, r);
  }
  // Flipped text bytes and bytes added at the end leave valid projects.
  EXPECT_GT(accepted, 100);
}

}  // namespace
