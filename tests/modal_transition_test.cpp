#include <gtest/gtest.h>

#include <cmath>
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

// What a turn of a rigid screen about its vertical centre line, seen in perspective, must look
// like: the screens behind show until they stand edge-on at the half, the presented screen after;
// each edge stays half the screen's width from the axis in space, one edge as far in front of
// the screen's plane as the other lies behind it; the near edge is drawn taller and farther out
// than the far one; the drawn width falls to nothing at the half and grows back; the second half
// mirrors the first; and both ends show the whole frame, flat.
TEST(HorizontalFlip, TurnsTheShowingSideAboutTheVerticalCentreLineInPerspective) {
    const double width = platform::Screen::size.width, centre = width / 2, eye = platform::HorizontalFlip::eyeDistance;
    // Where a drawn line lies in space: its distance from the axis across the line of sight, and
    // towards the eye, undoing the perspective that drew it.
    struct Place {
        double across, towards;
    };
    auto place = [&](platform::HorizontalFlip::Line line) {
        return Place{(line.x - centre) / line.scale, eye * (1 - 1 / line.scale)};
    };
    double previousWidth = width;
    for (int step = 0; step <= 20; ++step) {
        const double progress = step / 20.0;
        SCOPED_TRACE(progress);
        const platform::HorizontalFlip flip(platform::Screen::size, progress);
        EXPECT_EQ(flip.showsPresented(), progress > 0.5);
        const auto left = flip.project(0), right = flip.project(width), middle = flip.project(centre);
        EXPECT_NEAR(middle.x, centre, 1e-9);  // the axis does not move
        EXPECT_NEAR(middle.scale, 1, 1e-9);

        const Place l = place(left), r = place(right);
        EXPECT_NEAR(std::hypot(l.across, l.towards), centre, 1e-6);
        EXPECT_NEAR(std::hypot(r.across, r.towards), centre, 1e-6);
        EXPECT_NEAR(l.across, -r.across, 1e-6);
        EXPECT_NEAR(l.towards, -r.towards, 1e-6);

        const double drawnWidth = right.x - left.x;
        EXPECT_GE(drawnWidth, 0);
        if (progress == 0 || progress == 1) {
            EXPECT_NEAR(left.x, 0, 1e-9);
            EXPECT_NEAR(right.x, width, 1e-9);
            EXPECT_NEAR(left.scale, 1, 1e-9);
            EXPECT_NEAR(right.scale, 1, 1e-9);
        } else {
            // The right edge of the screens behind comes forward; the presented screen is their
            // back, so its left edge is the near one.
            const auto near = progress <= 0.5 ? right : left, far = progress <= 0.5 ? left : right;
            EXPECT_GT(near.scale, 1);
            EXPECT_LT(far.scale, 1);
            EXPECT_GT(std::abs(near.x - centre), std::abs(far.x - centre) - 1e-9);
        }
        if (progress == 0.5) {
            EXPECT_NEAR(drawnWidth, 0, 1e-9);  // edge-on
            EXPECT_NEAR(left.x, centre, 1e-9);
            EXPECT_NEAR(r.towards, centre, 1e-6);  // the right edge straight in front of the axis
        }
        if (progress > 0) {
            if (progress <= 0.5)
                EXPECT_LT(drawnWidth, previousWidth);
            else
                EXPECT_GT(drawnWidth, previousWidth);
        }
        previousWidth = drawnWidth;

        // A fraction before the end mirrors the same fraction after the start; the half itself is
        // the screens behind's, edge-on.
        if (progress == 0.5) continue;
        const platform::HorizontalFlip mirror(platform::Screen::size, 1 - progress);
        for (double x : {0.0, 80.0, 240.0, width}) {
            const auto line = flip.project(x), mirrored = mirror.project(width - x);
            EXPECT_NEAR(line.x, width - mirrored.x, 1e-9) << x;
            EXPECT_NEAR(line.scale, mirrored.scale, 1e-9) << x;
        }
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
