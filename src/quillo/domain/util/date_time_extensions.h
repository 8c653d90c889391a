#pragma once

#include "base/date_time.h"

namespace Velkor::Quillo::Domain {

namespace DateTimeExtensions {

/// The midnights between the two; negative when the first is the earlier.
inline int DaysPassedFrom(DateTime greaterDate, DateTime lesserDate) {
    return (greaterDate.Date() - lesserDate.Date()).Days();
}

inline bool IsWithinCurrentMonth(DateTime date, DateTime otherDate) {
    return date.Year() == otherDate.Year() && date.Month() == otherDate.Month();
}

}  // namespace DateTimeExtensions

}  // namespace Velkor::Quillo::Domain
