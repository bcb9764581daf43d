// The scale a window opens at without --scale, from the display's usable area and the window's frame.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/shell/ScreenPlacement.h"
#include "platform/views/Screen.h"

using platform::shell::ScreenPlacement;

TEST(ScreenPlacement, TheWindowOpensAtTheLargestScaleThatFits) {
    const struct {
        int width, height, frameWidth, frameHeight;
        double scale;
    } cases[] = {
        {1920, 1080, 0, 0, 2},    {1024, 768, 0, 0, 1.5},
        {1024, 768, 0, 49, 1},                               // 720 and the frame are one pixel too high
        {640, 480, 0, 0, 1},      {640, 479, 0, 0, 0.9375},  // below 1, in sixteenths
        {640, 400, 0, 0, 0.8125}, {640, 400, 4, 30, 0.75},
        {250, 1000, 0, 0, 0.75},                          // as narrow: the width decides
        {300, 300, 0, 0, 0.625},                          // exactly
        {160, 240, 0, 0, 0.5},    {100, 100, 0, 0, 0.5},  // nothing fits: the least
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const double scale = ScreenPlacement::largestFitting(c.width, c.height, c.frameWidth, c.frameHeight);
        EXPECT_EQ(scale, c.scale);
        // Whole pixels, and the 2:3 shape exact.
        const double width = platform::Screen::size.width * scale, height = platform::Screen::size.height * scale;
        EXPECT_EQ(width, std::floor(width));
        EXPECT_EQ(height * 2, width * 3);
    }
}
