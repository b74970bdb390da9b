// Fonts by number. A size in points becomes a character height of
// -round(size * 96 / 72) pixels on every target (screen, images, printer).
// "Arial" resolves to Liberation Sans, "Tahoma" to the registered Tahoma
// faces and "Arial Narrow" to the registered narrow faces (Liberation Sans
// without them); "Symbol" draws Latin letters as Greek ones (h -> eta,
// y -> psi, m -> mu, ...).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

using FontHandle = std::int64_t;  // 0 = no font
constexpr FontHandle kNoFont = 0;

enum FontStyle : unsigned { kPlain = 0, kBold = 1u << 0, kUnderline = 1u << 1 };

// Where Debian's fonts-wine keeps Tahoma and Tahoma Bold, out of fontconfig's
// reach.
inline constexpr const char* kTahomaFolder = "/usr/share/wine/fonts";
// Registers tahoma.ttf of `folder` and the Tahoma Bold the build made from
// the package's tahomabd.ttf (Debian's carries the regular outlines) with
// the application in place of the faces registered before, for fonts loaded
// from now on. False when either is missing or unreadable, or tahoma.ttf is
// not the regular Tahoma (another family, bold or italic; it is then not
// registered), and "Tahoma" then falls back. Only a regular file of a
// font's size is read.
bool RegisterTahomaFaces(const std::string& folder);

// Where the build embeds the narrow faces it made.
inline constexpr const char* kBuiltFaceFolder = ":/fonts";
// Registers narrow.ttf and narrow-bold.ttf of `folder`, the narrow faces
// the build made under a family of the program's own, in place of the
// faces registered before, for fonts loaded from now on; the first font
// loaded registers those of kBuiltFaceFolder. False when either is
// missing, empty (the build could not make it) or of another family:
// "Arial Narrow" then falls back to Liberation Sans, the plain face, never
// to a face wider than it.
bool RegisterNarrowFaces(const std::string& folder);

// Loads a font under `font` and returns its handle. Loading under a number
// in use releases the old font unless keepPrevious is set (two fonts under
// one number then coexist, each reachable by its handle).
FontHandle LoadFont(int font, const std::string& face, double points, unsigned style = kPlain,
                    bool keepPrevious = false);
// Loads `face` under `font` at the character height and in the style of the
// loaded font `model`, so that the two cannot disagree; kNoFont, and
// nothing loaded, when `model` is not loaded.
FontHandle LoadFontLike(int font, const std::string& face, FontHandle model);
void FreeFont(int font);
FontHandle GetFontHandle(int font);  // kNoFont when absent
bool FontHandleValid(FontHandle handle);
// Character height in pixels for a size in points: round(points * 96 / 72),
// halves away from zero.
int FontPixelHeight(double points);
// Character height of a loaded font in pixels, 0 when the handle is invalid.
int FontPixelHeightOf(FontHandle handle);
// Latin text mapped as the Symbol face shows it (a->alpha ... z->zeta).
std::string SymbolToGreek(const std::string& latin);

}  // namespace platform
