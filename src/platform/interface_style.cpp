// The program's layouts give a check box or an option a 13 px indicator and
// about 3 px before its caption, as the window system they were drawn for
// does; the toolkit's own style takes 14 px and 6 px, which cut the short
// captions of narrow controls. The proxy keeps the style's drawing and
// changes only these measures. A drop-down list there keeps all but a 1 px
// frame and a 17 px button for its text, where the toolkit's style keeps
// 25 px: the short items of the 70 px lists would be cut.
#include "platform/interface_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace platform {
namespace {

constexpr int kIndicatorSize = 13;
constexpr int kIndicatorSpacing = 3;
constexpr int kComboFrame = 1;
constexpr int kComboButtonWidth = 17;
constexpr int kComboTextInset = 2;  // between the frame and the text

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

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect inside = option->rect.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
    switch (sub) {
      case SC_ComboBoxArrow:
        return QRect(inside.right() + 1 - kComboButtonWidth, inside.top(), kComboButtonWidth, inside.height());
      case SC_ComboBoxEditField:
        return inside.adjusted(kComboTextInset, 0, -kComboButtonWidth, 0);
      default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
  }
};

}  // namespace

void InstallInterfaceStyle() {
  // The application owns the style from here on.
  QApplication::setStyle(new InterfaceStyle);
}

}  // namespace platform
