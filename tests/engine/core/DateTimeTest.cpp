/*
 * Checks conversion between local and universal time around a clock change, and the limits of the
 * range.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, ConvertsAcrossAChangeOfTheClocks) {
    // Clocks go from 2:00 to 3:00 on 29 March 2026, so 1:30 is one hour ahead and 3:30 two.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (auto [hour, offset] : {std::pair{1, 1h}, {3, 2h}}) {
        const DateTime local = *DateTime::From({2026, 3, 29, hour, 30}, DateTime::Kind::Local);
        EXPECT_EQ(local - local.ToUniversal(), offset);
        EXPECT_EQ(local.ToUniversal().ToLocal().Split().hour, hour);
    }
    unsetenv("TZ");
    tzset();
}

TEST(DateTime, StaysWithinItsRange) {
    EXPECT_FALSE(DateTime::From({2026, 2, 30}));
    EXPECT_EQ(DateTime() - 1h, DateTime());
    EXPECT_EQ((DateTime::UnixEpoch() + TimeSpan::max()).Split().year, 9999);
}

}  // namespace
}  // namespace Engine
