#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "TestRun.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/HorizontalFlip.h"
#include "platform/views/Screen.h"
#include "platform/views/ViewController.h"
#include "platform/views/Window.h"

using platform::ModalTransitionStyle;
using platform::ViewController;

namespace {

std::unique_ptr<ViewController> screen(ModalTransitionStyle style = ModalTransitionStyle::CoverVertical) {
    auto controller = std::make_unique<ViewController>();
    controller->setView(std::make_unique<platform::View>(platform::Screen::mainScreenBounds()));
    controller->setModalTransitionStyle(style);
    return controller;
}

}  // namespace

// The screens behind turn away to edge-on, their right edge coming forward; the presented screen,
// their back, turns in from edge-on: a quarter before the end mirrors a quarter after the start.
TEST(HorizontalFlip, TurnsTheShowingSideAboutTheVerticalCentreLineInPerspective) {
    const struct {
        double progress;
        bool presentedShows;
        double left, right;            // where the side's edges are drawn
        double leftScale, rightScale;  // how tall they are drawn
    } cases[] = {
        {0, false, 0, 320, 1, 1},
        {0.25, false, 67.74, 306.22, 0.8155, 1.2924},
        {0.5, false, 160, 160, -1, -1},  // edge-on: no height to read
        {0.75, true, 13.78, 252.26, 1.2924, 0.8155},
        {1, true, 0, 320, 1, 1},
    };
    for (const auto& c : cases) {
        const platform::HorizontalFlip flip(platform::Screen::size, c.progress);
        EXPECT_EQ(flip.showsPresented(), c.presentedShows) << c.progress;
        const auto left = flip.project(0), right = flip.project(320), middle = flip.project(160);
        EXPECT_NEAR(left.x, c.left, 0.01) << c.progress;
        EXPECT_NEAR(right.x, c.right, 0.01) << c.progress;
        EXPECT_NEAR(middle.x, 160, 1e-9) << c.progress;
        EXPECT_NEAR(middle.scale, 1, 1e-9) << c.progress;
        if (c.leftScale < 0) continue;
        EXPECT_NEAR(left.scale, c.leftScale, 1e-4) << c.progress;
        EXPECT_NEAR(right.scale, c.rightScale, 1e-4) << c.progress;
    }
}

// Each style moves the presented screen its way in the same time, and both end as the other does.
TEST(ModalTransition, TheFlipTurnsWhereTheCoverSlidesAndBothEndTheSame) {
    const struct {
        ModalTransitionStyle style;
        bool presenting;  // else dismissing
        std::optional<double> flipAt100;
        double yAt100;
    } cases[] = {
        {ModalTransitionStyle::CoverVertical, true, std::nullopt, 360},
        {ModalTransitionStyle::CoverVertical, false, std::nullopt, 120},
        {ModalTransitionStyle::FlipHorizontal, true, 0.25, 0},
        {ModalTransitionStyle::FlipHorizontal, false, 0.75, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << (c.presenting ? " presenting" : " dismissing"));
        testing_support::TestRun run;
        platform::Window window(platform::Screen::mainScreenBounds());
        window.makeKeyAndVisible();
        auto presenter = screen();
        window.addSubview(*presenter->view());
        auto& clock = platform::AnimationClock::shared();

        auto owned = screen(c.style);
        platform::View* moving = owned->view();
        presenter->presentModalViewController(std::move(owned), true);
        if (!c.presenting) {
            clock.finishAll();
            presenter->dismissModalViewControllerAnimated(true);
        }
        clock.advance(100);
        EXPECT_EQ(moving->flip(), c.flipAt100);
        EXPECT_EQ(moving->translation().y, c.yAt100);
        EXPECT_EQ(moving->translation().x, 0);

        clock.advance(300);
        EXPECT_FALSE(clock.hasAnimations());
        if (c.presenting) {
            ASSERT_EQ(presenter->modalViewController()->view(), moving);
            EXPECT_EQ(moving->flip(), std::nullopt);
            EXPECT_EQ(moving->translation().y, 0);
            EXPECT_EQ(window.subviews().back(), moving);
        } else {
            EXPECT_EQ(presenter->modalViewController(), nullptr);
            EXPECT_EQ(window.subviews().size(), 1u);
        }
    }
}
