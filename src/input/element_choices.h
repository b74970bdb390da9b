// The element choice cascade of the main window's element tab: model, soffit,
// layer variant, profile and height, each list offering only what the
// earlier choices admit, so that every complete choice names a catalogue
// element in every fire class the fire-class list offers. The steps decide
// by comparing the shown texts with the rows of the current language, never
// by item positions.
#pragma once

// After a model choice: resets the lists behind it and offers the soffits,
// or for an acoustic model the single "no choice" soffit and its layer
// variants.
void FillSurfaceChoices();
// After a soffit choice: the layer variants the model and soffit admit.
void FillLayerVariantChoices();
// After a layer-variant choice: the profiles, ElementSelection.MaxFireClass
// and the fire classes up to it.
void FillProfileAndFireClassChoices();
// After a profile choice: the heights the model, soffit and variant admit.
void FillHeightChoices();

// Empties a main-window list but for the please-choose item, selected, and
// disables it.
void ResetChoiceList(int combo);

// Whether a main-window list shows label row `row` of the current language,
// or the please-choose item.
bool ShowsLabelRow(int combo, int row);
bool ShowsPleaseChoose(int combo);
// Whether any of the five element lists (model, height, soffit, profile,
// layer variant) still shows the please-choose item.
bool AnyElementChoiceOpen();
// The model's label row (174..180) the model list shows; 0 for none.
int ShownModelRow();
// The soffit's label row (12, 13, 181) the soffit list shows; 0 for none.
int ShownSurfaceRow();
// The variant's message row (500..513) the layer-variant list shows; 0 for none.
int ShownLayerVariantRow();
// The profile's message row (480..485) the profile list shows; 0 for none.
int ShownProfileRow();
// The height's message row (514..533) the height list shows; 0 for none.
int ShownHeightRow();
