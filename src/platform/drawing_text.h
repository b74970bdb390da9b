// How a text drawing call measures the letters it paints, shared with the
// replay of a picture's texts (text_placement.h). Defined in
// drawing_text.cpp, beside the call.
#pragma once

#include <QFontMetrics>
#include <QString>

#include "platform/drawing.h"

namespace platform {

// The box a text's letters cover as Paint places it, from its cell's
// top-left corner: its baseline an ascent below the top. With `cell` (a
// white background, an underline) its whole cell.
TextInk InkOf(const QFontMetrics& metrics, const QString& shown, bool cell);

}  // namespace platform
