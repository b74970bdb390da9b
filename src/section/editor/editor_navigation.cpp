#include "section/editor/editor_navigation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "platform/events.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/form_window.h"

namespace {

bool CrossLayer(int layer) {
  return layer > 1 && layer < CrossSectionModel.LayerCount &&
         EditorOn(kCrossLayerCheck + layer);
}

// The share fields of the cross layers, from the bottom up.
void AppendShareFields(std::vector<std::int32_t>& list) {
  for (int i = 2; i <= CrossSectionModel.LayerCount - 1; ++i) {
    if (CrossLayer(i)) list.push_back(kCrossLayerShareField + i);
  }
}

std::vector<std::int32_t> RowOrder(bool detail) {
  const int n = CrossSectionModel.LayerCount;
  std::vector<std::int32_t> list = {kLayerCountCombo, kExtraDeadLoadField, kElementWidthField};
  for (int i = n; i >= 1; --i) {
    list.push_back(kMaterialCombo + i);
    list.push_back(kThicknessField + i);
    if (detail) {
      if (CrossLayer(i)) {
        list.insert(list.end(), {kCrossLayerShareField + i, BoardWidthField(i, 0), BoardWidthField(i, 6)});
      } else {
        for (int j = 0; j <= 11; ++j) list.push_back(BoardWidthField(i, j));
      }
    } else {
      list.push_back(CrossLayer(i) ? kCrossLayerShareField + i : kNetWidthField + i);
      if (i > 1) list.push_back(kContactJointField + i);
    }
  }
  return list;
}

std::vector<std::int32_t> ColumnOrder(bool detail) {
  const int n = CrossSectionModel.LayerCount;
  std::vector<std::int32_t> list;
  if (detail) {
    for (int c = 6; c >= 1; --c) {
      for (int i = 1; i <= n; ++i) {
        if (CrossLayer(i) && c != 1) continue;
        list.push_back(BoardWidthField(i, 6 + c - 1));
        list.push_back(BoardWidthField(i, c - 1));
      }
    }
  } else {
    for (int i = 2; i <= n; ++i) list.push_back(kContactJointField + i);
    for (int i = 1; i <= n; ++i) {
      if (!CrossLayer(i)) list.push_back(kNetWidthField + i);
    }
  }
  AppendShareFields(list);
  for (int i = 1; i <= n; ++i) list.push_back(kThicknessField + i);
  for (int i = 1; i <= n; ++i) list.push_back(kMaterialCombo + i);
  list.insert(list.end(), {kExtraDeadLoadField, kElementWidthField, kLayerCountCombo});
  return list;
}

// The neighbour of Start in the list; a Start the list does not hold counts
// as its last element.
std::int32_t Neighbour(const std::vector<std::int32_t>& list, int step) {
  const auto found = std::find(list.begin(), list.end(), CrossSectionEditorFocus.Start);
  const int size = int(list.size());
  const int at = found == list.end() ? size - 1 : int(found - list.begin());
  return list[size_t((at + step + size) % size)];
}

}  // namespace

void BuildEditorFocusLists() {
  const bool detail = EditorOn(kBoardDetailCheck);
  CrossSectionEditorFocus.RowOrder = RowOrder(detail);
  CrossSectionEditorFocus.ColumnOrder = ColumnOrder(detail);
  CrossSectionEditorFocus.Start = kLayerCountCombo;
}

void RecordEditorFocus(int control, int subtype) {
  if (subtype == platform::kSubtypeFocusGained) CrossSectionEditorFocus.Start = control;
  const int n = CrossSectionModel.LayerCount;
  const bool layerControl = (control > kCrossLayerCheck && control <= kCrossLayerCheck + n) ||
                            (control > kMaterialCombo && control <= kMaterialCombo + n);
  if (layerControl || control == kLayerCountCombo || control == kBoardDetailCheck) {
    CrossSectionEditorFocus.Start = control;
  }
}

// The target is recorded at once: a combo reached by the keyboard reports
// no focus event of its own.
void MoveEditorFocus(int shortcut) {
  const CrossSectionEditorFocusRecord& focus = CrossSectionEditorFocus;
  if (focus.RowOrder.empty() || focus.ColumnOrder.empty()) return;
  std::int32_t target = 0;
  switch (shortcut) {
    case kTabShortcut:
    case kRightShortcut: target = Neighbour(focus.RowOrder, 1); break;
    case kLeftShortcut: target = Neighbour(focus.RowOrder, -1); break;
    case kUpShortcut: target = Neighbour(focus.ColumnOrder, 1); break;
    case kDownShortcut: target = Neighbour(focus.ColumnOrder, -1); break;
    default: return;
  }
  CrossSectionEditorFocus.Start = target;
  platform::SetFocus(EditorWindow(), target);
}
