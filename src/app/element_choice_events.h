// Reactions of the main window to the six element choices. Each acts only
// when the user chose a text other than the one the list showed before, so a
// repeated choice or a focus event reloads nothing and changes nothing.
#pragma once

void OnElementModelChoice();
void OnSurfaceChoice();
void OnLayerVariantChoice();
void OnProfileChoice();
void OnElementHeightChoice();
void OnFireClassChoice();

// Every choice snapshot takes the text its list shows.
void TakeChoiceSnapshots();
// Warns when a cavity fill could trickle through the open acoustic soffit of
// the shown element.
void WarnOfFillThroughAcousticSoffit();
// The layer text, the height item and the description parts (profile, layer,
// soffit) of the shown element, in the rows of the current language.
void TakeDescriptionParts();

// The element load with the banner drawn before and after it; every choice
// snapshot then holds what its list shows.
void ReloadElement();
