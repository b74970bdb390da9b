#include <QToolButton>
#include <algorithm>
#include <map>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/image_controls.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

// All buttons have one size and show their picture at 16 x 16, like a
// standard toolbar, so the strip's own controls can start at a fixed x.
constexpr int kEdge = 2;  // room before the first button and above every button
constexpr int kButtonWidth = 24;
constexpr int kIconSize = 16;
constexpr int kSeparatorWidth = 5;

// A plain strip with picture buttons at fixed positions, left to right.
class ToolBarStrip final : public QWidget {
 public:
  ToolBarStrip(QWidget* parent, int window) : QWidget(parent), window_(window) {}

  void AddButton(int item, const QPixmap& picture, const QString& tooltip) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setToolTip(tooltip);
    const int height = std::max(1, this->height() - 2 * kEdge);
    button->setGeometry(next_, kEdge, kButtonWidth, height);
    next_ += button->width();
    QObject::connect(button, &QToolButton::clicked, button, [window = window_, item] {
      Event menu;
      menu.kind = EventKind::Menu;
      menu.window = window;
      menu.item = item;
      PostEvent(menu);
    });
    button->show();
    delete buttons_[item];
    buttons_[item] = button;
  }

  void AddSeparator() { next_ += kSeparatorWidth; }

  QToolButton* Button(int item) const {
    const auto found = buttons_.find(item);
    return found == buttons_.end() ? nullptr : found->second.data();
  }

 private:
  int window_;
  int next_ = kEdge;
  std::map<int, QPointer<QToolButton>> buttons_;
};

ToolBarStrip* StripOf(int window, int toolbar) {
  const ControlRecord* record = FindControl(window, toolbar);
  if (!record || record->kind != ControlKind::ToolBar) return nullptr;
  return static_cast<ToolBarStrip*>(record->widget.data());
}

QToolButton* ToolBarButton(int window, int toolbar, int item) {
  const ToolBarStrip* strip = StripOf(window, toolbar);
  return strip ? strip->Button(item) : nullptr;
}

}  // namespace

// The strip lies across the top of the window's client area, whatever the
// current container, above the controls there.
void CreateToolBar(int window, int control, int h) {
  if (!ContainerForNewControl(window, control)) return;
  QWidget* client = FindWindowRecord(window)->top;
  auto* strip = new ToolBarStrip(client, window);
  RegisterControl(window, control, strip, ControlKind::ToolBar, 0, 0, client->width(), h);
  strip->raise();
}

void AddToolBarButton(int window, int toolbar, int item, ImageHandle image, const std::string& tooltip) {
  if (ToolBarStrip* strip = StripOf(window, toolbar)) strip->AddButton(item, PixmapOf(image), ToQt(tooltip));
}

void AddToolBarSeparator(int window, int toolbar) {
  if (ToolBarStrip* strip = StripOf(window, toolbar)) strip->AddSeparator();
}

Rect ToolBarButtonRect(int window, int toolbar, int item) {
  const QToolButton* button = ToolBarButton(window, toolbar, item);
  if (!button) return {};
  const QRect box = button->geometry();
  return {box.x(), box.y(), box.width(), box.height()};
}

void EnableToolBarButton(int window, int toolbar, int item, bool enabled) {
  if (QToolButton* button = ToolBarButton(window, toolbar, item)) button->setEnabled(enabled);
}

void SetToolBarButtonTooltip(int window, int toolbar, int item, const std::string& text) {
  if (QToolButton* button = ToolBarButton(window, toolbar, item)) button->setToolTip(ToQt(text));
}

std::string ToolBarButtonTooltip(int window, int toolbar, int item) {
  const QToolButton* button = ToolBarButton(window, toolbar, item);
  return button ? FromQt(button->toolTip()) : "";
}

bool ToolBarButtonEnabled(int window, int toolbar, int item) {
  const QToolButton* button = ToolBarButton(window, toolbar, item);
  return button && button->isEnabled();
}

}  // namespace platform
