#include "section/editor/editor_checks.h"

#include <algorithm>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/editor_controls.h"
#include "section/model/cross_section_model.h"
#include "section/picture/form_window.h"

namespace {

constexpr const char* kWarning = "ACHTUNG !";
constexpr const char* kStrongWarning = "!!! Achtung !!!";

long FieldValue(int field) { return platform::WholeValue(platform::GetText(EditorWindow(), field)); }

// The message, the flag, and after OK the valid value with the focus.
void Refuse(const std::string& title, const std::string& text, int field, const std::string& value) {
  platform::MessageBox(title, text);
  CrossSectionInputError = 1;
  platform::SetText(EditorWindow(), field, NumberText(value));
  platform::SetFocus(EditorWindow(), field);
}

// A share or cross-board width of every cross layer within [low, high].
void CheckCrossLayerValues(int fieldBase, std::int32_t* values, long low, long high, const char* text,
                           const char* reset) {
  for (int i = 1; i <= CrossSectionModel.LayerCount; ++i) {
    const long value = FieldValue(fieldBase + i);
    values[i] = std::int32_t(value);
    if (value > 0) platform::SetText(EditorWindow(), fieldBase + i, NumberText(value));
    const bool crossLayer = EditorOn(kCrossLayerCheck + i);
    if (crossLayer && (value > high || value < low)) Refuse(kWarning, text, fieldBase + i, reset);
  }
}

// The layer a board or joint field 5051..5178 belongs to, 0 for others.
int LayerOfBoardField(int field) {
  if (field < BoardWidthField(1, 0) || field > BoardWidthField(8, 12)) return 0;
  return (field - BoardWidthField(0, 0)) % 10;
}

// One pass of the element-width check; false when it corrected the width
// and must run again.
bool ElementWidthFits() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int n = m.LayerCount;
  const long width = FieldValue(kElementWidthField);
  m.ElementWidth = float(width);
  platform::SetText(window, kElementWidthField, NumberText(width));
  platform::SelectAllText(window, kElementWidthField);

  int widest = 0;
  for (int i = 1; i <= n; ++i) {
    if (m.IsCrossLayer[i] == 0) widest = std::max(widest, platform::NearestInt(m.NetWidth[i]));
  }
  const bool detail = EditorOn(kBoardDetailCheck);
  for (int i = 1; i <= n; ++i) {
    if (!detail) {
      // Compared rounded, as W is, so the raised width always fits.
      if (m.IsCrossLayer[i] == 0 && platform::NearestInt(m.NetWidth[i]) > m.ElementWidth) {
        platform::MessageBox(kWarning, "Die Elementbreite ist kleiner als die Nettobreite der " + std::to_string(i) +
                                           ". Lage.");
        CrossSectionInputError = 1;
        platform::SetText(window, kElementWidthField, NumberText(widest));
        return false;
      }
      continue;
    }
    long sum = 0;
    for (int j = 0; j <= 11; ++j) sum += m.BoardWidth[j][i];
    if (sum > m.ElementWidth) {
      platform::MessageBox(kStrongWarning,
                           "Summe der Brett- und Fugenbreiten mindestens einer Lage ist größer als die Elementbreite.");
      CrossSectionInputError = 1;
      platform::SetText(window, kElementWidthField, NumberText(sum));
      return false;
    }
  }
  return true;
}

}  // namespace

// Each pass only raises the width, so at most one message per layer.
void CheckElementWidth() {
  while (!ElementWidthFits()) continue;
}

void CheckCrossLayerShare() {
  CheckCrossLayerValues(kCrossLayerShareField, CrossSectionModel.CrossLayerShare.data(), 1, 100,
                        "Anteil der Querlage muss größer 0% und kleiner 100% sein. ", "100");
}

void CheckBoardWidth() {
  CheckCrossLayerValues(kCrossBoardWidthField, CrossSectionModel.CrossBoardWidth.data(), 1, 240,
                        "Die Brettbreite muss größer 0 und kleiner 240 mm sein. ", "62");
}

void CheckBoardAndJointSum(int triggerField) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  if (!EditorOn(kBoardDetailCheck)) return;
  for (int i = 1; i <= m.LayerCount; ++i) {
    m.LayerValueA[i] = 0;
    m.NetWidth[i] = 0;
    m.BoardWidth[12][i] = 0;
    long sum = 0;
    for (int j = 0; j <= 11; ++j) {
      const int field = BoardWidthField(i, j);
      m.BoardWidth[j][i] = std::int32_t(FieldValue(field));
      platform::SetText(window, field, NumberText(m.BoardWidth[j][i]));
      // A cross layer has one board across the element and one joint.
      if (!BoardFieldKept(m.IsCrossLayer[i] == 1, j)) {
        m.BoardWidth[j][i] = 0;
        platform::SetText(window, field, "");
      }
      sum += m.BoardWidth[j][i];
    }
    const int rest = platform::NearestInt(m.ElementWidth - double(sum));
    const int restField = BoardWidthField(i, 12);
    platform::SetText(window, restField, NumberText(rest));
    if (rest < 0) {
      platform::MessageBox(kStrongWarning, "Summe der Brett- und Fugenbreiten ist größer als die Elementbreite.");
      CrossSectionInputError = 1;
      if (LayerOfBoardField(triggerField) == i) {
        platform::SetText(window, triggerField, NumberText("0"));
        platform::SetFocus(window, triggerField);
      }
      platform::SetText(window, restField, "");
    }
    long net = 0;
    for (int j = 0; j <= 5; ++j) net += m.BoardWidth[j][i];
    m.NetWidth[i] = float(net);
    platform::SetText(window, kNetWidthField + i, NumberText(net));
  }
}

void CheckLayerNetWidth() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int n = m.LayerCount;
  for (int i = 1; i <= n; ++i) {
    if (m.IsCrossLayer[i] == 1) {
      m.NetWidth[i] = m.ElementWidth;
      continue;
    }
    const int field = kNetWidthField + i;
    const long typed = FieldValue(field);
    m.NetWidth[i] = float(typed);
    platform::SetText(window, field, NumberText(typed));
    if (m.NetWidth[i] > m.ElementWidth) {
      Refuse(kWarning, "Die Nettobreite der " + std::to_string(i) + ". Lage ist größer als die Elementbreite.", field,
             std::to_string(platform::NearestInt(m.ElementWidth)));
    }
    // A contact joint is never wider than the layers it joins.
    const std::string net = NumberText(platform::NearestInt(m.NetWidth[i]));
    if (i < n && m.ContactJointWidth[i + 1] > m.NetWidth[i]) platform::SetText(window, kContactJointField + i + 1, net);
    if (i > 1 && m.ContactJointWidth[i] > m.NetWidth[i]) platform::SetText(window, kContactJointField + i, net);
  }
}

void CheckContactJointWidth() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  for (int i = 2; i <= m.LayerCount; ++i) {
    const int field = kContactJointField + i;
    m.ContactJointWidth[i] = std::int32_t(FieldValue(field));
    platform::SetText(window, field, NumberText(m.ContactJointWidth[i]));
    // The narrower layer is named; on a tie the upper one.
    const int narrower = m.NetWidth[i - 1] < m.NetWidth[i] ? i - 1 : i;
    const int width = m.ContactJointWidth[i];
    if (width > platform::NearestInt(m.NetWidth[i]) || width > platform::NearestInt(m.NetWidth[i - 1])) {
      Refuse(kWarning,
             "Die Breite der " + std::to_string(i - 1) + ". Kontaktfuge ist größer als die Nettobreite der " +
                 std::to_string(narrower) + ". Lage.",
             field, std::to_string(platform::NearestInt(m.NetWidth[narrower])));
    }
  }
}
