// Fingers take the lowest free id and give it back when they lift, whichever host numbers them.
#include "platform/finger_ids.h"

#include <gtest/gtest.h>

namespace {

TEST(FingerIds, EachNewFingerTakesTheLowestFreeIdAndAFingerDownKeepsItsOwn) {
    platform::FingerIds fingers;
    EXPECT_EQ(fingers.Take(900), 0);
    EXPECT_EQ(fingers.Take(-5), 1);
    EXPECT_EQ(fingers.Take(900), 0) << "a finger already down";
    fingers.Release(900);
    EXPECT_FALSE(fingers.Find(900));
    EXPECT_EQ(fingers.Take(42), 0) << "the freed primary id comes back first";
    EXPECT_EQ(fingers.Find(-5), 1);
    // While the mouse holds the primary pointer, a touch starts from 1.
    EXPECT_EQ(fingers.Take(7, 1), 2);
    fingers.Release(42);
    fingers.Release(-5);
    fingers.Release(7);
    EXPECT_TRUE(fingers.Empty());
}

} // namespace
