/*
 * Holds the platform to one live run at a time, with state that ends when the run does. A TestRun
 * opened in an inner block ends at a known closing brace, and the lines after it ask what is left:
 * no current run, no clock, and a next run with nothing in it. To see into the teardown itself,
 * the destructors of two small parts write to a vector that outlives the run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "TestRun.h"
#include "platform/foundation/Image.h"
#include "platform/foundation/Run.h"
#include "platform/services/ServiceRecord.h"
#include "platform/services/SystemSound.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/TextMetrics.h"

namespace {

TEST(Run, OneIsLiveAtATimeAndNoneAfterIt) {
    {
        testing_support::TestRun first;
        EXPECT_EQ(platform::Run::live(), &*first);
        EXPECT_THROW(platform::Run second("second"), std::logic_error);
        // The refused second run must leave the first one current.
        EXPECT_EQ(&platform::Run::current(), &*first);
    }
    EXPECT_EQ(platform::Run::live(), nullptr);
    EXPECT_THROW(platform::Run::current(), std::logic_error);
    EXPECT_THROW(platform::AnimationClock::shared(), std::logic_error);
    EXPECT_NO_THROW(platform::log("a message with no run goes to standard error only"));
    testing_support::TestRun next;
    EXPECT_EQ(platform::Run::live(), &*next);
}

// Parts that note when they go, and what the run still answers then.
std::vector<std::string> gone;
// Counting the log from the destructor tells two things: that the log can still be read, and
// whether the newer part's message was already in it.
struct Older {
    ~Older() { gone.push_back("older, log of " + std::to_string(platform::loggedMessages().size())); }
};
struct Newer {
    ~Newer() {
        platform::log("newer goes");
        gone.push_back("newer");
    }
};

TEST(Run, PartsGoWithTheirRunNewestFirstAndMayStillReachIt) {
    // The list is global and would keep its entries if the tests were repeated in one process.
    gone.clear();
    {
        testing_support::TestRun run;
        Older& older = run->part<Older>();
        run->part<Newer>();
        EXPECT_EQ(&run->part<Older>(), &older);  // made once
    }
    // Newer goes first and logs one message, so Older then counts 1. In the opposite order the
    // list would begin with "older, log of 0".
    EXPECT_EQ(gone, (std::vector<std::string>{"newer", "older, log of 1"}));
}

TEST(Run, NothingOfOneRunIsSeenByTheNext) {
    platform::SystemSoundID sound = 0;
    platform::Animation animation;  // outlives its clock
    {
        testing_support::TestRun run;
        run->bundle().configure(testing_support::fixtureBundle());
        run->userDefaults().setObject("AppleLanguages", std::vector<std::string>{"en"});
        platform::log("first run");
        sound = platform::AudioServices::createSystemSoundID(testing_support::fixtureBundle() + "/clic.wav").value();
        platform::AudioServices::playSystemSound(sound);
        platform::ServiceRecord::shared().openURL("https://example.org/");
        animation = platform::AnimationClock::shared().animate(100, {});
        EXPECT_FALSE(platform::ImageRef::imageNamed("p.png").loaded());
        platform::TextMetrics::install([](auto&&...) { return 1000.0; }, [](auto&&...) { return 1000.0; });
        ASSERT_EQ(platform::ServiceRecord::shared().soundsPlayed, 1);
    }
    // A PNG header of one pixel: the name missing in the first run is found in this one.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01", 24);
    const auto next = testing_support::bundleWith("run-state", {{"p.png", png}});
    testing_support::TestRun run;
    run->bundle().configure(next.string());
    EXPECT_TRUE(platform::ImageRef::imageNamed("p.png").image);
    EXPECT_TRUE(platform::loggedMessages().empty());
    EXPECT_FALSE(run->userDefaults().objectForKey("AppleLanguages"));
    // The number was handed out by the first run; the second has no sound under it, so the count
    // stays at 0.
    platform::AudioServices::playSystemSound(sound);
    EXPECT_EQ(platform::ServiceRecord::shared().soundsPlayed, 0);
    EXPECT_TRUE(platform::ServiceRecord::shared().openedURLs.empty());
    EXPECT_FALSE(platform::AnimationClock::shared().hasAnimations());
    EXPECT_FALSE(animation.isRunning());
    // A measure left over from the first run would answer 1000 here.
    EXPECT_LT(platform::TextMetrics::widthOf("x", platform::Font{"Helvetica", 10}), 1000);
}

}  // namespace
