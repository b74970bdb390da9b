// The program's layouts give a check box or an option a 13 px indicator and
// about 3 px before its caption, as the window system they were drawn for
// does; the toolkit's own style takes 14 px and 6 px, which cut the short
// captions of narrow controls. The proxy keeps the style's drawing and
// changes only these measures.
#include "platform/interface_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace platform {
namespace {

constexpr int kIndicatorSize = 13;
constexpr int kIndicatorSpacing = 3;

class InterfaceStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return kIndicatorSize;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return kIndicatorSpacing;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

void InstallInterfaceStyle() {
  // The application owns the style from here on.
  QApplication::setStyle(new InterfaceStyle);
}

}  // namespace platform
