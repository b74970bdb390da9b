#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/fonts.h"
#include "platform/qt_bridge.h"

namespace {

// Character height = round(points * 96 / 72), halves away from zero.
TEST(FontPixelHeight, FollowsTheNinetySixDotsRule) {
  struct Case {
    double points;
    int pixels;
  };
  // clang-format off
  const Case cases[] = {
      {8, 11},   // 10.667
      {12, 16},  // 16
      {18, 24},  // 24
      {25, 33},  // 33.333
      {7, 9},    // 9.333
      {7.5, 10}, // 10.0
      {6, 8},    // 8
      {10.875, 15},  // 14.5 rounds away from zero
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(platform::FontPixelHeight(c.points), c.pixels) << c.points;
}

TEST(Fonts, NumberReplacesOldFontUnlessKept) {
  using namespace platform;
  const FontHandle first = LoadFont(60, "Arial", 10, kBold);
  const FontHandle second = LoadFont(60, "Arial", 14, kPlain, true);
  EXPECT_TRUE(FontHandleValid(first));
  EXPECT_TRUE(FontHandleValid(second));
  EXPECT_EQ(GetFontHandle(60), second);
  const FontHandle third = LoadFont(60, "Arial", 12);
  EXPECT_FALSE(FontHandleValid(first));
  EXPECT_FALSE(FontHandleValid(second));
  EXPECT_EQ(GetFontHandle(60), third);
  FreeFont(60);
  EXPECT_EQ(GetFontHandle(60), kNoFont);
}

TEST(Fonts, SymbolMapsLatinToGreek) {
  EXPECT_EQ(platform::SymbolToGreek("hym"), "ηψμ");
  EXPECT_EQ(platform::SymbolToGreek("gst M2"), "γστ M2");
}

// Leaves the package's faces registered as the program does at its start.
struct RegisterTahomaAgain {
  ~RegisterTahomaAgain() { platform::RegisterTahomaFaces(platform::kTahomaFolder); }
};

// The layouts' blank runs were drawn for Tahoma's blank of 0.312 em; without
// the Tahoma files the face falls back to Liberation Sans (0.278 em).
TEST(Fonts, TahomaHasItsOwnBlankWhenItsFilesAreThere) {
  using namespace platform;
  RegisterTahomaAgain registerAgain;
  const auto blankOfTahoma = [](unsigned style) {
    const QFont font = QtFontOfHandle(LoadFont(61, "Tahoma", 150, style));
    FreeFont(61);
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) / font.pixelSize();
  };
  const bool present = std::filesystem::exists(std::string(kTahomaFolder) + "/tahoma.ttf") &&
                       std::filesystem::exists(std::string(kTahomaFolder) + "/tahomabd.ttf");
  ASSERT_TRUE(present) << "fonts-wine is missing; scripts/install-deps installs it";
  ASSERT_TRUE(RegisterTahomaFaces(kTahomaFolder));
  EXPECT_NEAR(blankOfTahoma(kPlain), 0.312, 0.004);
  // Tahoma Bold's own blank is narrower.
  EXPECT_NEAR(blankOfTahoma(kBold), 0.293, 0.004);
  EXPECT_EQ(QtFontOfHandle(LoadFont(61, "Tahoma", 8, kBold)).family(), "Tahoma");
  EXPECT_EQ(QtFontOfHandle(LoadFont(61, "Arial", 8)).family(), "Liberation Sans");

  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "kvt-no-fonts";
  EXPECT_FALSE(RegisterTahomaFaces(empty.string()));
  EXPECT_NEAR(blankOfTahoma(kPlain), 0.278, 0.004);
  EXPECT_EQ(QtFontOfHandle(LoadFont(61, "Tahoma", 8)).family(), "Liberation Sans");
  FreeFont(61);
}

// What stands under the regular face's name is read only when it is a
// regular file of a font's size: a pipe would wait for a writer, a device
// never end, and the start would hang.
TEST(Fonts, TahomaFileThatIsNoFontFileIsPassedOver) {
  using namespace platform;
  RegisterTahomaAgain registerAgain;
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kvt-font-files";
  const auto makeBad = [&scratch](const std::string& what) {
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::filesystem::path regular = scratch / "tahoma.ttf";
    if (what == "pipe") return ::mkfifo(regular.c_str(), 0600) == 0;
    if (what == "link to /dev/zero") std::filesystem::create_symlink("/dev/zero", regular);
    if (what == "folder") std::filesystem::create_directory(regular);
    if (what == "oversized") {
      std::ofstream(regular).close();
      std::filesystem::resize_file(regular, 16 * 1024 * 1024 + 1);  // sparse: no disk taken
    }
    if (what == "damaged") std::ofstream(regular) << "not a font at all, only words";
    return std::filesystem::exists(std::filesystem::symlink_status(regular));
  };
  for (const std::string what : {"pipe", "link to /dev/zero", "folder", "oversized", "damaged"}) {
    ASSERT_TRUE(makeBad(what)) << what;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RegisterTahomaFaces(scratch.string())) << what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << what;
    EXPECT_EQ(QtFontOfHandle(LoadFont(61, "Tahoma", 8, kBold)).family(), "Liberation Sans") << what;
  }
  FreeFont(61);
  std::filesystem::remove_all(scratch);
}

// The families of the fonts registered with the application now. Qt numbers
// them from 0 and gives a removed font's number to the next one.
std::string ApplicationFontFamilies() {
  QStringList families;
  for (int id = 0; id < 64; ++id) families += QFontDatabase::applicationFontFamilies(id);
  return platform::FromQt(families.join(", "));
}

// A tahoma.ttf that is no regular Tahoma is passed over as a missing one: a
// face of another family stays unregistered (it would take that family over
// for the whole interface), a bold Tahoma as well (it would serve plain text
// too), and "Tahoma" falls back to Liberation Sans.
TEST(Fonts, TahomaFileOfAnotherFaceIsPassedOver) {
  using namespace platform;
  RegisterTahomaAgain registerAgain;
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kvt-other-faces";
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  ASSERT_FALSE(RegisterTahomaFaces(scratch.string()));
  const std::string missing = ApplicationFontFamilies();
  const std::string liberation = "/usr/share/fonts/truetype/liberation/";
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"Liberation Sans", liberation + "LiberationSans-Regular.ttf"},
      {"Liberation Sans Bold", liberation + "LiberationSans-Bold.ttf"},
      {"Tahoma Bold", std::string(kTahomaFolder) + "/tahomabd.ttf"},
  };
  for (const auto& c : cases) {
    std::filesystem::copy_file(c.file, scratch / "tahoma.ttf", std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(RegisterTahomaFaces(scratch.string())) << c.what;
    EXPECT_EQ(ApplicationFontFamilies(), missing) << c.what;
    const QFont plain = QtFontOfHandle(LoadFont(61, "Tahoma", 150));
    EXPECT_EQ(platform::FromQt(plain.family()), "Liberation Sans") << c.what;
    EXPECT_NEAR(QFontMetricsF(plain).horizontalAdvance(QLatin1Char(' ')) / plain.pixelSize(), 0.278, 0.004) << c.what;
  }
  FreeFont(61);
  std::filesystem::remove_all(scratch);
}

}  // namespace
