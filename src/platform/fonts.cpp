#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/qt_bridge.h"

namespace platform {
namespace {

struct FontEntry {
  QFont font;
  bool symbol = false;
  std::string face;  // as asked for
};

struct FontRegistry {
  std::map<int, std::vector<FontHandle>> byNumber;  // newest last
  std::map<FontHandle, FontEntry> byHandle;
  FontHandle nextHandle = 1;
};

FontRegistry& Registry() {
  static FontRegistry registry;
  return registry;
}

// Faces registered with the application, whether all of them are, and
// whether their registration was tried.
struct RegisteredFaces {
  std::vector<int> ids;
  bool registered = false;
  bool tried = false;
};

RegisteredFaces& Tahoma() {
  static RegisteredFaces faces;
  return faces;
}

RegisteredFaces& Narrow() {
  static RegisteredFaces faces;
  return faces;
}

void Unregister(RegisteredFaces& faces) {
  for (int id : faces.ids) QFontDatabase::removeApplicationFont(id);
  faces = {};
}

// The family the build gives its narrow faces: no system font carries it, so
// fontconfig cannot give another face for it.
constexpr const char* kNarrowFamily = "KVT Narrow";

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The faces the program asks for, mapped to fonts the build installs.
// fontconfig would give Tahoma and a narrow face it lacks the much wider
// DejaVu Sans, so Arial, Tahoma and Arial Narrow are mapped here explicitly:
// Tahoma and Arial Narrow to the registered faces, else to Liberation Sans
// like Arial; Symbol draws Greek letters of a serif face.
QString ResolveFace(const std::string& face, bool* symbol) {
  // The narrow faces are registered with the first font, before any text is
  // laid out: a face registered later empties the toolkit's font caches,
  // and the next texts pay for filling them again.
  if (!Narrow().tried) RegisterNarrowFaces(kBuiltFaceFolder);
  const std::string name = Lower(face);
  *symbol = name == "symbol";
  if (name == "tahoma" && Tahoma().registered) return QStringLiteral("Tahoma");
  if (name == "arial narrow" && Narrow().registered) return QString::fromLatin1(kNarrowFamily);
  if (name == "arial" || name == "tahoma" || name == "arial narrow") return QStringLiteral("Liberation Sans");
  if (*symbol) return QStringLiteral("Liberation Serif");
  return ToQt(face);
}

// The bold face is made from the package's at build time (the outlines
// thickened, the regular face's bitmaps left out) and embedded; the build
// leaves it empty where it could not be made.
constexpr const char* kTahomaBold = ":/fonts/tahoma-bold.ttf";
// A Tahoma file is about 140 KiB: a larger one is no face of it.
constexpr std::int64_t kLargestFontFile = 16 * 1024 * 1024;

// A file of another family would not answer to the name.
bool IsOfFamily(int id, const QString& family) {
  return id >= 0 && QFontDatabase::applicationFontFamilies(id) == QStringList{family};
}

bool IsTahoma(int id) { return IsOfFamily(id, QStringLiteral("Tahoma")); }

// The weight class the face's OS/2 table gives (400 regular, 600 semibold,
// 700 bold), 0 without the table. The face's bold flag is set for the bold
// weights only.
int WeightClass(const QRawFont& face) {
  const QByteArray os2 = face.fontTable("OS/2");
  return os2.size() < 6 ? 0 : (std::uint8_t(os2[4]) << 8) | std::uint8_t(os2[5]);
}

// The file's own face as its tables name it: the system's fonts may hold
// Tahoma faces of their own (a Tahoma Bold in a folder fontconfig reads),
// which must not decide what the file is.
bool IsRegularTahoma(const QByteArray& file) {
  const QRawFont face(file, 12);
  return face.isValid() && face.familyName() == QStringLiteral("Tahoma") && face.style() == QFont::StyleNormal &&
         face.weight() == QFont::Normal && WeightClass(face) == QFont::Normal;
}

}  // namespace

bool RegisterTahomaFaces(const std::string& folder) {
  RegisteredFaces& faces = Tahoma();
  Unregister(faces);
  // A pipe or a link to a device under the font's name must not hold up the
  // start.
  const QByteArray regular = ReadRegularFile(folder + "/tahoma.ttf", kLargestFontFile).value_or(QByteArray());
  // The file is registered only as the regular Tahoma it is named after,
  // else it is passed over as a missing one: a face of another family would
  // take that family over for the whole interface, a bold one would serve
  // plain text and bold alike and leave the made bold face unused. A font
  // collection could carry faces of other families beside its first.
  int regularId = IsRegularTahoma(regular) ? QFontDatabase::addApplicationFontFromData(regular) : -1;
  if (regularId >= 0 && !IsTahoma(regularId)) {
    QFontDatabase::removeApplicationFont(regularId);
    regularId = -1;
  }
  const int boldId = QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaBold));
  for (int id : {regularId, boldId})
    if (id >= 0) faces.ids.push_back(id);
  faces.registered = regularId >= 0 && IsTahoma(boldId);
  return faces.registered;
}

bool RegisterNarrowFaces(const std::string& folder) {
  RegisteredFaces& faces = Narrow();
  Unregister(faces);
  faces.tried = true;
  faces.registered = true;
  for (const char* file : {"/narrow.ttf", "/narrow-bold.ttf"}) {
    // A face of another family would take that family over.
    const int id = QFontDatabase::addApplicationFont(ToQt(folder + file));
    if (IsOfFamily(id, QString::fromLatin1(kNarrowFamily))) {
      faces.ids.push_back(id);
    } else {
      if (id >= 0) QFontDatabase::removeApplicationFont(id);
      faces.registered = false;
    }
  }
  return faces.registered;
}

int FontPixelHeight(double points) { return int(std::round(points * 96.0 / 72.0)); }

namespace {

// Enters the font under `font`, releasing the old one unless it is kept.
FontHandle Enter(int font, const FontEntry& entry, bool keepPrevious) {
  FontRegistry& registry = Registry();
  if (!keepPrevious) FreeFont(font);
  const FontHandle handle = registry.nextHandle++;
  registry.byHandle[handle] = entry;
  registry.byNumber[font].push_back(handle);
  return handle;
}

}  // namespace

FontHandle LoadFont(int font, const std::string& face, double points, unsigned style, bool keepPrevious) {
  FontEntry entry;
  entry.face = face;
  QFont qfont(ResolveFace(face, &entry.symbol));
  qfont.setPixelSize(std::max(1, FontPixelHeight(points)));
  qfont.setBold((style & kBold) != 0);
  qfont.setUnderline((style & kUnderline) != 0);
  qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch | QFont::PreferNoShaping));
  qfont.setHintingPreference(QFont::PreferFullHinting);
  qfont.setKerning(false);
  entry.font = qfont;
  return Enter(font, entry, keepPrevious);
}

FontHandle LoadFontLike(int font, const std::string& face, FontHandle model) {
  const FontRegistry& registry = Registry();
  auto it = registry.byHandle.find(model);
  if (it == registry.byHandle.end()) return kNoFont;
  // A copy: loading under the model's own number releases the model.
  FontEntry entry = it->second;
  entry.face = face;
  entry.font.setFamily(ResolveFace(face, &entry.symbol));
  return Enter(font, entry, false);
}

void FreeFont(int font) {
  FontRegistry& registry = Registry();
  auto it = registry.byNumber.find(font);
  if (it == registry.byNumber.end()) return;
  for (FontHandle handle : it->second) registry.byHandle.erase(handle);
  registry.byNumber.erase(it);
}

FontHandle GetFontHandle(int font) {
  const FontRegistry& registry = Registry();
  auto it = registry.byNumber.find(font);
  return it == registry.byNumber.end() || it->second.empty() ? kNoFont : it->second.back();
}

bool FontHandleValid(FontHandle handle) { return Registry().byHandle.count(handle) != 0; }

QFont QtFontOfHandle(FontHandle handle) {
  const FontRegistry& registry = Registry();
  auto it = registry.byHandle.find(handle);
  return it == registry.byHandle.end() ? QFont() : it->second.font;
}

QFont QtFontOf(int font) { return QtFontOfHandle(GetFontHandle(font)); }

int FontPixelHeightOf(FontHandle handle) {
  const FontRegistry& registry = Registry();
  auto it = registry.byHandle.find(handle);
  return it == registry.byHandle.end() ? 0 : it->second.font.pixelSize();
}

bool IsSymbolFontHandle(FontHandle handle) {
  const FontRegistry& registry = Registry();
  auto it = registry.byHandle.find(handle);
  return it != registry.byHandle.end() && it->second.symbol;
}

std::string RequestedFaceOfHandle(FontHandle handle) {
  const FontRegistry& registry = Registry();
  auto it = registry.byHandle.find(handle);
  return it == registry.byHandle.end() ? std::string() : it->second.face;
}

bool IsSymbolFont(int font) { return IsSymbolFontHandle(GetFontHandle(font)); }

std::string SymbolToGreek(const std::string& latin) {
  // The Symbol encoding of the lower-case Latin letters; j and v have no
  // Greek counterpart there and stay as they are.
  static const char16_t kGreek[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'j', u'κ', u'λ', u'μ',
                                      u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'v', u'ω', u'ξ', u'ψ', u'ζ'};
  QString text = ToQt(latin);
  for (QChar& c : text) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') c = QChar(kGreek[u - u'a']);
  }
  return FromQt(text);
}

}  // namespace platform
