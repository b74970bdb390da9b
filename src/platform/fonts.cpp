#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <map>

#include "platform/fonts_embolden.h"
#include "platform/fonts_strikes.h"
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

// The Tahoma faces registered with the application, and whether both are.
struct TahomaFaces {
  std::vector<int> ids;
  bool registered = false;
};

TahomaFaces& Tahoma() {
  static TahomaFaces faces;
  return faces;
}

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The faces the program asks for, mapped to fonts the build installs.
// fontconfig would give Tahoma the much wider DejaVu Sans, so Arial and Tahoma
// are mapped here explicitly: Tahoma to the registered faces, else to
// Liberation Sans like Arial; Symbol draws Greek letters of a serif face.
QString ResolveFace(const std::string& face, bool* symbol) {
  const std::string name = Lower(face);
  *symbol = name == "symbol";
  if (name == "tahoma" && Tahoma().registered) return QStringLiteral("Tahoma");
  if (name == "arial" || name == "tahoma") return QStringLiteral("Liberation Sans");
  if (*symbol) return QStringLiteral("Liberation Serif");
  return ToQt(face);
}

// Debian's Tahoma Bold carries the outlines of the regular face with the
// bold advance widths, bold bitmaps for 9 to 12 pixels and the regular face's
// bitmaps for 13, 15 and 16: bold text would mostly look regular, only spread
// wider. As it is registered, the foreign bitmaps go and the outlines are
// thickened by about what separates the two weights' stems; the advance
// widths stay the bold face's own.
constexpr double kBoldStrengthX = 0.035;  // of the em, on either side
constexpr double kBoldStrengthY = 0.018;

QByteArray FileData(const std::string& path) {
  QFile file(ToQt(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bold file made bold where it carries the regular face's outlines.
QByteArray BoldFaceData(const QByteArray& bold, const QByteArray& regular) {
  const QByteArray ownBitmaps = WithoutForeignStrikes(bold);
  if (!CarriesOutlinesOf(bold, regular)) return ownBitmaps;
  const QByteArray thickened = EmboldenedTrueType(ownBitmaps, kBoldStrengthX, kBoldStrengthY);
  return thickened.isEmpty() ? ownBitmaps : thickened;
}

}  // namespace

bool RegisterTahomaFaces(const std::string& folder) {
  TahomaFaces& faces = Tahoma();
  for (int id : faces.ids) QFontDatabase::removeApplicationFont(id);
  faces = {};
  const QByteArray regular = FileData(folder + "/tahoma.ttf");
  const QByteArray bold = FileData(folder + "/tahomabd.ttf");
  for (const QByteArray& data : {regular, BoldFaceData(bold, regular)}) {
    const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
    if (id >= 0) faces.ids.push_back(id);
    // A file of another family would not answer to the name.
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Tahoma"))) return false;
  }
  faces.registered = true;
  return true;
}

int FontPixelHeight(double points) { return int(std::round(points * 96.0 / 72.0)); }

FontHandle LoadFont(int font, const std::string& face, double points, unsigned style, bool keepPrevious) {
  FontRegistry& registry = Registry();
  if (!keepPrevious) FreeFont(font);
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
  const FontHandle handle = registry.nextHandle++;
  registry.byHandle[handle] = entry;
  registry.byNumber[font].push_back(handle);
  return handle;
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
