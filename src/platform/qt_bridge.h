// What the parts of the platform layer share among themselves. Included only
// inside src/platform/ and tests/support/.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "platform/fonts.h"
#include "platform/images.h"

class QPaintDevice;
class QWidget;

namespace platform {

inline QString ToQt(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

// Images: the picture behind a number or a handle, null when absent.
std::shared_ptr<const QImage> QtImageOf(ImageHandle handle);
QImage* QtImageByNumber(int image);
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

// A drawing session with its own painter on any paint device (images, and
// pixmaps of the layer); false when another session runs or painting fails.
bool BeginDrawingOn(QPaintDevice* device);

// The printer of the running print job, null when none.
QPaintDevice* CurrentPrinterDevice();

// Widget behind a control, null when absent (tests and the layer only).
QWidget* QtWidgetOf(int window, int control);
// Top-level widget of a window, null when absent.
QWidget* QtWindowWidget(int window);

}  // namespace platform
