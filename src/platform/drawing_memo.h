// Drawing on images, kept as steps and painted only when it changes the
// picture. Redrawing a picture as it already stands (the system sketch at
// each calculation) would copy its pixels away from the control that shows
// them and shape all its texts again, to paint the same pixels.
// Defined in drawing_memo.cpp.
#pragma once

#include "platform/drawing_steps.h"
#include "platform/images.h"

namespace platform {

// A step of a session on the image; dropped when the image was released.
void KeepImageStep(ImageHandle image, DrawingStep step);
// At the end of a session: paints the steps kept so far, or skips them when
// they repeat what the last paintings put on the unchanged picture. Steps
// that repeat only its beginning wait for the rest, or for the picture's
// next use: the system sketch is drawn in two sessions.
void EndImageSession(ImageHandle image);
// Before anything reads, shows, copies or changes the picture: paints what
// is still kept for it.
void FinishImageDrawing(ImageHandle image);
// The picture was released: its steps and its memo go with it.
void ForgetImageDrawing(ImageHandle image);

}  // namespace platform
