#pragma once
// The wall clock in whole Unix seconds (UTC; the device's time zone plays no part).
#include <cstdint>

class TimeStaticMgr {
public:
    static int64_t GetTotalTimeInSeconds();
};
