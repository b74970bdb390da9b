// Reading a found catalogue record into the hidden cross-section editor.
#pragma once

// Reads the record at DataReadPointer into the editor window that exists (the
// hidden one, built and reset to a new section by the element loader) and
// runs the editor's steps that follow it; the analysis is the loader's.
// False, with nothing changed, when the block holds no complete record there.
bool ReplayCatalogueRecord();
