// What the picture under the input tabs shows while the element tab is in
// front: the element's picture in place of the system sketch.
#pragma once

// By AppState.SectionMode: the catalogue element's banner and section
// drawing (DrawElementBanner), the blank picture while an own cross-section
// is being edited, the applied own cross-section's drawing.
void ShowElementTabPicture();
