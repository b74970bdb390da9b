#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "platform/windows.h"

namespace platform {
namespace {

std::optional<Size>& Override() {
  static std::optional<Size> size;
  return size;
}

}  // namespace

Size DesktopSize() {
  if (Override()) return *Override();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect geometry = screen->geometry();
  return {geometry.width(), geometry.height()};
}

void SetDesktopSizeOverride(int width, int height) { Override() = Size{width, height}; }

}  // namespace platform
