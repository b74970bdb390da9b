#include <string>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_controls.h"
#include "section/model/cross_section_model.h"
#include "section/picture/form_window.h"

namespace {

using platform::RightAlign;

// Decoration of the column headers. Their numbers are the program's own
// choice, in a block that no other control of the editor uses.
constexpr int kHeaderCaption = 7100;   // 7101..7105 the first five columns
constexpr int kBoardCaption = 7110;    // + j, "b" of board j
constexpr int kBoardSubscript = 7120;  // + j
constexpr int kJointCaption = 7130;    // + j, "f" of joint j
constexpr int kJointSubscript = 7140;  // + j
constexpr int kNetCaption = 7151;      // "b", then "netto" at 7152
constexpr int kContactCaption = 7153;  // "b", then "kontakt" at 7154
constexpr int kHeaderBand = 7200;      // frame around the whole header band
constexpr int kHeaderFrame = 7200;     // + 1..5 the first five columns
constexpr int kBoardFrame = 7210;      // + j
constexpr int kJointFrame = 7220;      // + j
constexpr int kNetFrame = 7231;

struct ColumnHeader {
  const char* caption;
  int font;
  double captionX, captionWidth;
  double frameX, frameWidth;
};

// Captions at y 88 (h 40), frames at y 78 (h 52).
const ColumnHeader kColumns[] = {
    {"Lage", kEditorSmallFont, 30, 40, 29, 42},
    {"Querlage", kEditorSmallFont, 70, 55, 69, 57},
    {"Holzgüte", kEditorSmallFont, 134, 55, 124, 72},
    {"Lagendicke [mm]", kEditorCaptionFont, 197, 60, 194, 62},
    {"Anteil Querlage [%]", kEditorCaptionFont, 260, 50, 254, 62},
};

void BuildColumnHeaders() {
  int column = 1;
  for (const ColumnHeader& c : kColumns) {
    CreateEditorLabel(kHeaderCaption + column, EditorScaledRect(c.captionX, 88, c.captionWidth, 40), c.caption, c.font,
                      platform::kCentred);
    CreateEditorFrame(kHeaderFrame + column, EditorScaledRect(c.frameX, 78, c.frameWidth, 52));
    ++column;
  }
  for (int j = 1; j <= 6; ++j) {
    const std::string index = std::to_string(j);
    CreateEditorLabel(kBoardCaption + j, EditorScaledRect(307 + 40 * j, 88, 20, 20), "b", kEditorCaptionFont,
                      platform::kCentred);
    CreateEditorLabel(kBoardSubscript + j, EditorScaledRect(321 + 40 * j, 93, 15, 15), index, kEditorCaptionFont,
                      platform::kCentred);
    CreateEditorFrame(kBoardFrame + j, EditorScaledRect(301 + 40 * j, 78, 42, 30));
  }
  for (int j = 1; j <= 7; ++j) {
    const std::string index = std::to_string(j);
    CreateEditorLabel(kJointCaption + j, EditorScaledRect(284 + 40 * j, 110, 20, 20), "f", kEditorCaptionFont,
                      platform::kCentred);
    CreateEditorLabel(kJointSubscript + j, EditorScaledRect(296 + 40 * j, 115, 19, 15), index, kEditorCaptionFont,
                      platform::kCentred);
    CreateEditorFrame(kJointFrame + j, EditorScaledRect(281 + 40 * j, 100, 42, 30));
  }
  CreateEditorLabel(kNetCaption, EditorScaledRect(623, 100, 40, 40), "b", kEditorCaptionFont);
  CreateEditorLabel(kNetCaption + 1, EditorScaledRect(631, 105, 40, 40), "netto", kEditorCaptionFont);
  CreateEditorFrame(kNetFrame, EditorScaledRect(609, 78, 57, 52));
  CreateEditorLabel(kContactCaption, EditorScaledRect(674, 100, 42, 40), "b", kEditorCaptionFont);
  CreateEditorLabel(kContactCaption + 1, EditorScaledRect(682, 105, 42, 40), "kontakt", kEditorCaptionFont);
  CreateEditorFrame(kHeaderBand, EditorScaledRect(29, 78, 692, 52));
}

}  // namespace

void BuildCrossSectionEditorHeader() {
  const int window = EditorWindow();
  CrossSectionModelRecord& m = CrossSectionModel;

  CreateEditorLabel(6001, EditorScaledRect(30, 18, 150, 20), "Anzahl der Lagen", kEditorSmallFont);
  CreateEditorCombo(kLayerCountCombo, EditorScaledRect(140, 15, 50, 120), kEditorSmallFont);
  for (int count = 1; count <= 8; ++count) platform::AddItem(window, kLayerCountCombo, std::to_string(count));
  platform::SetState(window, kLayerCountCombo, m.LayerCount - 1);

  // The caption font: in the reduced form the small font would run under
  // the field laid over the label's end.
  CreateEditorLabel(6088, EditorScaledRect(240, 18, 190, 20), "Zusätzliches Eigengewicht [kg/m]", kEditorCaptionFont);
  CreateEditorEdit(kExtraDeadLoadField, EditorScaledRect(410, 15, 50, 20),
                   RightAlign(platform::FormatFixed(m.ExtraDeadLoad, 2), kNumberWidth), kEditorSmallFont);
  CreateEditorLabel(6006, EditorScaledRect(30, 48, 150, 20), "Elementbreite [mm]", kEditorSmallFont);
  CreateEditorEdit(kElementWidthField, EditorScaledRect(140, 45, 50, 20),
                   RightAlign(std::to_string(platform::NearestInt(m.ElementWidth)), kNumberWidth), kEditorSmallFont);
  CreateEditorLabel(6003, EditorScaledRect(240, 48, 170, 20), "Eingabe der Einzelbrettbreiten", kEditorSmallFont);
  CreateEditorCheck(kBoardDetailCheck, EditorScaledRect(410, 45, 40, 20), "", kEditorSmallFont,
                    platform::kCheckWithoutText);
  platform::SetState(window, kBoardDetailCheck, 1);

  // Two lines of room down to the next row: the reduced form wraps 7003, and
  // 7005 wraps at every scale.
  CreateEditorLabel(7003, EditorScaledRect(490, 18, 160, 30), "Schüttung/Dämmung möglich?", kEditorSmallFont);
  CreateEditorCombo(kFillKindCombo, EditorScaledRect(650, 15, 70, 60), kEditorSmallFont);
  for (const char* kind : {"nein", "Schüttung", "Dämmung"}) platform::AddItem(window, kFillKindCombo, kind);
  platform::SetState(window, kFillKindCombo, 0);
  CreateEditorLabel(7005, EditorScaledRect(490, 48, 120, 30), "Schüttfläche automatisch", kEditorSmallFont);
  // "mit" and "cm" a few pixels wider than drawn first: at the reduced scale
  // their captions would be cut.
  CreateEditorCheck(kAutoFillAreaCheck, EditorScaledRect(610, 45, 40, 20), "mit", kEditorSmallFont);
  platform::Enable(window, kAutoFillAreaCheck, false);
  CreateEditorEdit(kFillAreaField, EditorScaledRect(650, 45, 56, 20), "", kEditorSmallFont);
  platform::Enable(window, kFillAreaField, false);
  CreateEditorLabel(7008, EditorScaledRect(710, 48, 18, 20), "cm", kEditorSmallFont);
  CreateEditorLabel(7009, EditorScaledRect(728, 43, 10, 15), "2", kEditorSmallFont);  // the exponent of cm²
  m.FillKind = 0;
  m.FillArea = 0;

  BuildColumnHeaders();

  platform::SelectAllText(window, kElementWidthField);
  platform::SelectAllText(window, kExtraDeadLoadField);
}
