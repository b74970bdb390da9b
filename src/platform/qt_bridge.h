// What the parts of the platform layer share among themselves. Included only
// inside src/platform/ and tests/support/.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/fonts.h"
#include "platform/images.h"

class QPaintDevice;
class QWidget;

namespace platform {

inline QString ToQt(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }
// Paths are the file system's bytes, not text (files.h): a typed name's
// bytes in the system's file-name encoding.
std::string PathFromQt(const QString& path);
// The bytes of a regular file (a link to one too) of at most `largest`
// bytes; nothing for anything else: a pipe is never opened, a device that
// never ends (/dev/zero) never read.
std::optional<QByteArray> ReadRegularFile(const std::string& path, std::int64_t largest);

// Images: the picture behind a number or a handle, null when absent, with
// all drawing done on it painted.
std::shared_ptr<const QImage> QtImageOf(ImageHandle handle);
QImage* QtImageByNumber(int image);
// The picture as it stands, drawing still kept for it unpainted: for the
// drawing sessions and their memo only.
std::shared_ptr<QImage> StoredImageOf(ImageHandle handle);
// Puts a decoded or copied picture under a number, releasing the old one.
void StoreImage(int image, QImage picture);

// Fonts: the toolkit font of a number or a handle (pixel size already set),
// the default interface font when absent; whether it is a Symbol font.
QFont QtFontOf(int font);
QFont QtFontOfHandle(FontHandle handle);
bool IsSymbolFont(int font);
bool IsSymbolFontHandle(FontHandle handle);
// The face a font was asked for ("Tahoma"), "" when the handle is invalid.
std::string RequestedFaceOfHandle(FontHandle handle);

// The printer of the running print job, null when none.
QPaintDevice* CurrentPrinterDevice();

// Widget behind a control, null when absent (tests and the layer only).
QWidget* QtWidgetOf(int window, int control);
// Top-level widget of a window, null when absent.
QWidget* QtWindowWidget(int window);

}  // namespace platform
