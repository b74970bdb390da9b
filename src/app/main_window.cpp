#include "app/main_window.h"

#include "app/main_window_layout.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

using namespace platform;

void CreateFromLayout(const ControlLayout& c) {
  const int w = kMainWindow;
  const std::string text = Resolve(c.text);
  switch (c.kind) {
    case LayoutKind::Label: CreateLabel(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case LayoutKind::CentredLabel: CreateLabel(w, c.number, c.x, c.y, c.w, c.h, text, kCentred); break;
    case LayoutKind::GroupFrame: CreateFrame(w, c.number, c.x, c.y, c.w, c.h, kGroupFrame); break;
    case LayoutKind::SunkenFrame: CreateFrame(w, c.number, c.x, c.y, c.w, c.h, kSunken); break;
    case LayoutKind::EditField:
      CreateEditField(w, c.number, c.x, c.y, c.w, c.h, text, c.keepSelection ? kKeepSelection : kNoFlags);
      break;
    case LayoutKind::DigitsField: CreateEditField(w, c.number, c.x, c.y, c.w, c.h, text, kDigitsOnly); break;
    case LayoutKind::ResultField: CreateEditField(w, c.number, c.x, c.y, c.w, c.h, text, kReadOnly); break;
    case LayoutKind::ComboList: CreateComboList(w, c.number, c.x, c.y, c.w, c.h); break;
    case LayoutKind::ComboEditable: CreateComboEditable(w, c.number, c.x, c.y, c.w, c.h); break;
    case LayoutKind::CheckBox: CreateCheckBox(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case LayoutKind::Option: CreateOption(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case LayoutKind::Button: CreateButton(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case LayoutKind::ImageButton: CreateImageButton(w, c.number, c.x, c.y, c.w, c.h, GetImageHandle(c.image)); break;
    case LayoutKind::Image: CreateImageControl(w, c.number, c.x, c.y, c.w, c.h, GetImageHandle(c.image)); break;
    case LayoutKind::SunkenImage:
      CreateImageControl(w, c.number, c.x, c.y, c.w, c.h, GetImageHandle(c.image), kSunken);
      break;
  }
  for (const LayoutText& item : c.items) {
    if (c.insertFirstItem)
      InsertItemAtStart(w, c.number, Resolve(item));
    else
      AddItem(w, c.number, Resolve(item));
  }
  if (c.kind == LayoutKind::ComboList) SetState(w, c.number, c.initialItem);
  if (c.font != 0) SetFont(w, c.number, c.font);
  if (c.tooltip.labelRow != 0 || *c.tooltip.fixed != '\0') SetTooltip(w, c.number, Resolve(c.tooltip));
  if (c.disabled) Enable(w, c.number, false);
}

void CreateAll(const std::vector<ControlLayout>& controls) {
  for (const ControlLayout& c : controls) CreateFromLayout(c);
}

}  // namespace

ClientSize MainWindowClientSize(int desktopWidth, int desktopHeight) {
  return {desktopWidth >= 1024 ? 1000 : desktopWidth - 20, desktopHeight >= 768 ? 708 : desktopHeight - 90};
}

std::string MainWindowTitle(const std::string& projectTitle) {
  return "   VENDRALITH KVT-9 v" + AppState.Version + "  -  " + projectTitle;
}

bool BuildMainWindow() {
  const Size desktop = DesktopSize();
  const ClientSize client = MainWindowClientSize(desktop.width, desktop.height);
  if (!OpenWindow(kMainWindow, 0, 0, client.width, client.height, MainWindowTitle(TextTables.Label[1]),
                  WindowStyle::Main))
    return false;

  // Everything but the toolbar lies in a scroll area of the design size, so
  // a small desktop scrolls instead of cutting controls off.
  const int scrollHeight = desktop.height >= 768 ? client.height : client.height - 30;
  CreateScrollArea(kMainWindow, kResultScrollArea, 0, 30, client.width, scrollHeight, 1000, 708, 30);
  UseContainer(kMainWindow, kResultScrollArea);
  CreateAll(ResultBarLayout());

  CreateTabPanel(kMainWindow, kInputTabPanel, 10, 0, 980, 230);
  const std::vector<TabLayout> tabs = InputTabLayouts();
  for (size_t tab = 0; tab < tabs.size(); ++tab) {
    AddTab(kMainWindow, kInputTabPanel, Resolve(tabs[tab].caption));
    UseContainer(kMainWindow, kInputTabPanel, int(tab));
    CreateAll(tabs[tab].controls);
    EndContainer();
  }
  SetFont(kMainWindow, kInputTabPanel, 1);

  const ImageHandle sketch = GetImageHandle(kSystemSketchImage);
  CreateImageControl(kMainWindow, kSystemImage, 10, 240, 980, 336, sketch, kSunken);
  SetControlImage(kMainWindow, kSystemImage, sketch);

  // The toolbar strip: its buttons, then the controls that are made in the
  // scroll area and moved onto the strip.
  CreateToolBar(kMainWindow, kMainToolBar, 30);
  const std::vector<ControlLayout> reportOptions = ReportOptionLayouts();
  const std::vector<ControlLayout> stripControls = ToolStripLayouts();
  for (const ToolButtonLayout& button : ToolBarLayout()) {
    if (button.number == 0) {
      AddToolBarSeparator(kMainWindow, kMainToolBar);
    } else {
      AddToolBarButton(kMainWindow, kMainToolBar, button.number, GetImageHandle(button.image),
                       Resolve(button.tooltip));
      if (button.number == 275) CreateAll(reportOptions);
    }
  }
  CreateAll(stripControls);
  for (int control : {242, 23, 315, 317, 316, 252, 253, 254, 255, 323, 324})
    SetControlParent(kMainWindow, control, kMainToolBar);
  EndContainer();
  return true;
}
