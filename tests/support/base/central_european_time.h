#pragma once

#include <cstdlib>
#include <ctime>

namespace Velkor::Testing {

/// While it lives, local time is Central European: UTC+1, and UTC+2 in summer, which begins on the last Sunday of
/// March at 02:00 and ends on the last Sunday of October at 03:00.
class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    CentralEuropeanTime(const CentralEuropeanTime&) = delete;
    CentralEuropeanTime& operator=(const CentralEuropeanTime&) = delete;
    ~CentralEuropeanTime() {
        unsetenv("TZ");
        tzset();
    }
};

}  // namespace Velkor::Testing
