#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/fonts.h"
#include "platform/qt_bridge.h"
#include "support/temporary_folder.h"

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

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The package's tahoma.ttf with a 16-bit field of its OS/2 table set, found
// through the file's table directory; FreeType does not check the table sums.
std::string TahomaWithOs2Field(std::size_t field, std::uint16_t value) {
  std::string font = FileBytes(std::string(platform::kTahomaFolder) + "/tahoma.ttf");
  const auto number = [&font](std::size_t at, int bytes) {
    std::uint32_t n = 0;
    for (int i = 0; i < bytes; ++i) n = (n << 8) | std::uint8_t(font.at(at + std::size_t(i)));
    return n;
  };
  for (std::size_t table = 0; table < number(4, 2); ++table) {
    const std::size_t record = 12 + 16 * table;
    if (font.compare(record, 4, "OS/2") != 0) continue;
    const std::size_t at = number(record + 8, 4) + field;
    font.at(at) = char(value >> 8);
    font.at(at + 1) = char(value & 0xff);
    return font;
  }
  return {};
}

// A tahoma.ttf that is no regular Tahoma is passed over as a missing one: a
// face of another family stays unregistered (it would take that family over
// for the whole interface), a bold, semibold or italic Tahoma as well (it
// would serve plain text too), and "Tahoma" falls back to Liberation Sans.
TEST(Fonts, TahomaFileOfAnotherFaceIsPassedOver) {
  using namespace platform;
  RegisterTahomaAgain registerAgain;
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kvt-other-faces";
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  ASSERT_FALSE(RegisterTahomaFaces(scratch.string()));
  const std::string missing = ApplicationFontFamilies();
  const std::string liberation = "/usr/share/fonts/truetype/liberation/";
  constexpr std::size_t kWeightClass = 4, kSelection = 62;
  const struct {
    const char* what;
    std::string font;
  } cases[] = {
      {"Liberation Sans", FileBytes(liberation + "LiberationSans-Regular.ttf")},
      {"Liberation Sans Bold", FileBytes(liberation + "LiberationSans-Bold.ttf")},
      {"Tahoma Bold", FileBytes(std::string(kTahomaFolder) + "/tahomabd.ttf")},
      // Neither is flagged bold: only the weight class tells the semibold.
      {"Tahoma Semibold", TahomaWithOs2Field(kWeightClass, 600)},
      {"Tahoma Italic", TahomaWithOs2Field(kSelection, 0x81)},  // italic and typographic metrics
  };
  for (const auto& c : cases) {
    ASSERT_GT(c.font.size(), 10000u) << c.what;
    std::ofstream(scratch / "tahoma.ttf", std::ios::binary | std::ios::trunc) << c.font;
    EXPECT_FALSE(RegisterTahomaFaces(scratch.string())) << c.what;
    EXPECT_EQ(ApplicationFontFamilies(), missing) << c.what;
    const QFont plain = QtFontOfHandle(LoadFont(61, "Tahoma", 150));
    EXPECT_EQ(platform::FromQt(plain.family()), "Liberation Sans") << c.what;
    EXPECT_NEAR(QFontMetricsF(plain).horizontalAdvance(QLatin1Char(' ')) / plain.pixelSize(), 0.278, 0.004) << c.what;
  }
  // Written the same way with its own weight class, the file is taken: the
  // changed fields alone made the difference.
  std::ofstream(scratch / "tahoma.ttf", std::ios::binary | std::ios::trunc)
      << TahomaWithOs2Field(kWeightClass, 400);
  EXPECT_TRUE(RegisterTahomaFaces(scratch.string()));
  FreeFont(61);
  std::filesystem::remove_all(scratch);
}

// Leaves the build's narrow faces registered as the program has them.
struct RegisterNarrowAgain {
  ~RegisterNarrowAgain() { platform::RegisterNarrowFaces(platform::kBuiltFaceFolder); }
};

// The face a font resolves to, as a control draws it.
struct Resolved {
  std::string family;
  int pixelHeight;
  bool bold;
  double digitWidth;  // ems
  bool operator==(const Resolved&) const = default;
};
Resolved ResolvedOf(platform::FontHandle handle) {
  const QFont font = platform::QtFontOfHandle(handle);
  const QFontInfo info(font);
  return {platform::FromQt(info.family()), info.pixelSize(), info.bold(),
          QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) / font.pixelSize()};
}

// "Arial Narrow" is the build's narrow face, regular and bold, the digits
// 0.456 em wide as Liberation Sans Narrow draws them. Without that face (the
// build could not make it, or a file of another family stands in its
// place) it falls back to Liberation Sans, 0.556 em: never to a face wider
// than the plain one, as fontconfig's DejaVu Sans (0.636 em) would be.
TEST(Fonts, ArialNarrowIsTheBuildsFaceOrThePlainOne) {
  using namespace platform;
  RegisterNarrowAgain registerAgain;
  ASSERT_TRUE(RegisterNarrowFaces(kBuiltFaceFolder)) << "the build made no narrow face; see its message";
  for (const unsigned style : {unsigned(kPlain), unsigned(kBold)}) {
    const Resolved narrow = ResolvedOf(LoadFont(61, "Arial Narrow", 12, style));
    EXPECT_EQ(narrow.family, "KVT Narrow") << style;
    EXPECT_EQ(narrow.bold, style == kBold);
    EXPECT_NEAR(narrow.digitWidth, 0.456, 0.02) << style;
  }
  const std::string scratch = test_support::MakeTemporaryFolder("kvt-narrow-faces");
  ASSERT_FALSE(scratch.empty());
  const std::string liberation = "/usr/share/fonts/truetype/liberation/";
  const struct {
    const char* what;
    std::string regular, bold;
  } cases[] = {
      {"none made", "", ""},
      {"the bold one missing", FileBytes(liberation + "LiberationSansNarrow-Regular.ttf"), ""},
      {"of the system's family", FileBytes(liberation + "LiberationSansNarrow-Regular.ttf"),
       FileBytes(liberation + "LiberationSansNarrow-Bold.ttf")},
  };
  for (const auto& c : cases) {
    std::ofstream(scratch + "/narrow.ttf", std::ios::binary | std::ios::trunc) << c.regular;
    std::ofstream(scratch + "/narrow-bold.ttf", std::ios::binary | std::ios::trunc) << c.bold;
    EXPECT_FALSE(RegisterNarrowFaces(scratch)) << c.what;
    for (const unsigned style : {unsigned(kPlain), unsigned(kBold)}) {
      const Resolved narrow = ResolvedOf(LoadFont(61, "Arial Narrow", 12, style));
      EXPECT_EQ(narrow, ResolvedOf(LoadFont(62, "Arial", 12, style))) << c.what << ", style " << style;
      EXPECT_NEAR(narrow.digitWidth, 0.556, 0.02) << c.what;
    }
  }
  FreeFont(61);
  FreeFont(62);
  std::filesystem::remove_all(scratch);
}

// A font loaded like another has its character height, weight and
// underline in the face asked for, also under the other's own number.
TEST(Fonts, FontLoadedLikeAnotherKeepsItsSizeAndStyle) {
  using namespace platform;
  for (const unsigned style : {unsigned(kPlain), unsigned(kBold), unsigned(kBold | kUnderline)}) {
    const FontHandle model = LoadFont(61, "Arial", 16, style);
    const QFont like = QtFontOfHandle(LoadFontLike(62, "Arial Narrow", model));
    EXPECT_EQ(FromQt(QFontInfo(like).family()), "KVT Narrow");
    EXPECT_EQ(like.pixelSize(), 21);
    EXPECT_EQ(like.bold(), (style & kBold) != 0);
    EXPECT_EQ(like.underline(), (style & kUnderline) != 0);
    const QFont replaced = QtFontOfHandle(LoadFontLike(61, "Tahoma", model));
    EXPECT_EQ(FromQt(QFontInfo(replaced).family()), "Tahoma");
    EXPECT_EQ(replaced.pixelSize(), 21);
    EXPECT_FALSE(FontHandleValid(model));
  }
  EXPECT_EQ(LoadFontLike(63, "Arial Narrow", kNoFont), kNoFont);
  EXPECT_EQ(GetFontHandle(63), kNoFont);
  FreeFont(61);
  FreeFont(62);
}

// Set in the test program started by the test below.
constexpr const char* kSystemBoldRun = "KVT_TEST_SYSTEM_TAHOMA_BOLD";

// A Tahoma Bold among the system's fonts (fonts-wine's tahomabd.ttf in a
// folder fontconfig reads) does not change what the package's tahoma.ttf
// is: it is still taken as the regular face and the interface keeps
// Tahoma's widths. fontconfig is read when the toolkit starts, so the blank
// test above runs again in a test program started with a configuration that
// adds such a folder to the system's; there this test checks that the
// system shows the bold face indeed.
TEST(Fonts, TahomaIsTakenBesideASystemTahomaBold) {
  using namespace platform;
  const std::string bold = std::string(kTahomaFolder) + "/tahomabd.ttf";
  if (std::getenv(kSystemBoldRun)) {
    RegisterTahomaAgain registerAgain;
    QFontDatabase::removeAllApplicationFonts();  // the system's faces alone
    const QString tahoma = QStringLiteral("Tahoma");
    const QStringList styles = QFontDatabase::styles(tahoma);
    EXPECT_TRUE(std::any_of(styles.begin(), styles.end(), [&tahoma](const QString& style) {
      return QFontDatabase::weight(tahoma, style) == QFont::Bold;
    })) << FromQt(styles.join(", "));
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(bold)) << "fonts-wine is missing; scripts/install-deps installs it";
  const std::string scratch = test_support::MakeTemporaryFolder("kvt-system-fonts");
  ASSERT_FALSE(scratch.empty());
  std::filesystem::create_directory(scratch + "/fonts");
  std::filesystem::copy_file(bold, scratch + "/fonts/tahomabd.ttf");
  // The scratch cache folder comes first, so fontconfig writes the folder's
  // cache there and nowhere else.
  std::ofstream(scratch + "/fonts.conf") << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                         << "<fontconfig>\n  <cachedir>" << scratch << "/cache</cachedir>\n"
                                         << "  <include>/etc/fonts/fonts.conf</include>\n"
                                         << "  <dir>" << scratch << "/fonts</dir>\n</fontconfig>\n";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.keys())
    if (name.startsWith(QStringLiteral("GTEST_"))) environment.remove(name);  // no sharding of the two tests
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), ToQt(scratch + "/fonts.conf"));
  environment.insert(QString::fromLatin1(kSystemBoldRun), QStringLiteral("1"));
  QProcess run;
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=Fonts.TahomaHasItsOwnBlankWhenItsFilesAreThere:"
                            "Fonts.TahomaIsTakenBesideASystemTahomaBold")});
  const bool finished = run.waitForFinished(120000);
  const std::string output = FromQt(QString::fromLocal8Bit(run.readAll()));
  std::filesystem::remove_all(scratch);
  ASSERT_TRUE(finished) << output;
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(run.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 2 tests."), std::string::npos);
}

}  // namespace
