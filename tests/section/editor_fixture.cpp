#include "section/editor_fixture.h"

#include "section/editor/cross_section_editor.h"
#include "section/picture/form_window.h"

namespace section_test {

void EditorFixture::RebuildRows(int layers) {
  UpdateLayerRowVisibility();
  platform::SetState(EditorWindow(), kLayerCountCombo, layers - 1);
  BuildLayerRows();
}

}  // namespace section_test
