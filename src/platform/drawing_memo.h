// Drawing on images, kept as steps and painted only when it changes the
// picture. Redrawing a picture as it already stands (the system sketch at
// each calculation) would copy its pixels away from the control that shows
// them and shape all its texts again, to paint the same pixels.
// Defined in drawing_memo.cpp.
#pragma once

#include <memory>

#include "platform/drawing_steps.h"
#include "platform/images.h"

namespace platform {

// A step of a session on the image; dropped when the image was released.
void KeepImageStep(ImageHandle image, DrawingStep step);
// At the end of a session, and before anything reads, shows, copies or
// changes the picture: paints the steps kept so far, or skips them when they
// repeat an earlier painting of the picture whose pixels no painting since
// has reached and that nothing else has changed since.
void FinishImageDrawing(ImageHandle image);
// The picture was released: its steps and its memo go with it.
void ForgetImageDrawing(ImageHandle image);
// The steps that made the picture as it stands now (picture_drawing.h), null
// when it does not keep them: a picture not drawn over all of it by an
// opaque fill since it was made (a decoded photograph), one that had a
// picture pasted onto it, and one changed otherwise than by drawing.
std::shared_ptr<const PictureDrawing> MadeDrawingOf(ImageHandle image);

}  // namespace platform
