#include <QDate>
#include <optional>

#include "platform/qt_bridge.h"
#include "platform/system.h"

namespace platform {
namespace {

std::optional<QDate>& FixedDate() {
  static std::optional<QDate> date;
  return date;
}

}  // namespace

std::string LocalDateText() {
  const QDate date = FixedDate().value_or(QDate::currentDate());
  return FromQt(date.toString(QStringLiteral("dd.MM.yyyy")));
}

void FixLocalDate(int year, int month, int day) { FixedDate() = QDate(year, month, day); }

void FollowClockDate() { FixedDate().reset(); }

}  // namespace platform
