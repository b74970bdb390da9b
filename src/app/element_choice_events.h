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

// The element load with the banner drawn before and after it; every choice
// snapshot then holds what its list shows.
void ReloadElement();
