// The desktop window, under a real X display (Xvfb in CI), driven by SDL mouse events.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "GuideHarness.h"
#include "platform/shell/DesktopWindow.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

namespace {

using platform::shell::DesktopWindow;

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY set: run under Xvfb (.ci/run starts one)";
    }

    // A left click at a window point, as SDL reports it.
    static void click(DesktopWindow& window, platform::Point point) {
        const SDL_Point pixel = window.pixelOf(point);
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = pixel.x;
        event.button.y = pixel.y;
        window.handleEvent(event);
        event.type = SDL_MOUSEBUTTONUP;
        window.handleEvent(event);
        window.frame();
        platform::AnimationClock::shared().finishAll();
        window.frame();
    }
};

TEST_F(DesktopWindowTest, OpensAndTapsOnButtonsPushAndPopScreens) {
    auto guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
    std::unique_ptr<DesktopWindow> window;
    try {
        window = std::make_unique<DesktopWindow>(*guide);
    } catch (const std::runtime_error& e) {
        FAIL() << "the window did not open: " << e.what();
    }
    window->frame();
    int width = 0, height = 0;
    SDL_GetWindowSize(window->sdlWindow(), &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 960);

    auto& nav = *guide->navigationController();
    const auto right = *nav.navigationBar().rightButtonFrame();
    click(*window, right.center());  // the bar's Suivant button: the second menu page
    ASSERT_EQ(nav.viewControllers().size(), 2u);
    EXPECT_EQ(nav.topViewController()->className(), "MenunextViewController");

    click(*window, {28.5 + 52, 44 + 6.5 + 52});  // its decoration picture button: the coming-soon page
    ASSERT_EQ(nav.viewControllers().size(), 3u);
    EXPECT_EQ(nav.topViewController()->className(), "BientotViewController");
    EXPECT_EQ(guide->dump()["sounds"], 2);  // one click per menu action

    click(*window, nav.navigationBar().backButtonFrame()->center());
    EXPECT_EQ(nav.viewControllers().size(), 2u);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(window->handleEvent(quit));
}

// Without a display the program says so in one line and fails; nothing hangs off screen.
TEST(DesktopWindowWithoutDisplay, SaysSoInOneLineAndFails) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) && entry.rfind("WAYLAND_DISPLAY=", 0) && entry.rfind("SDL_VIDEODRIVER=", 0))
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string errors = testing::TempDir() + "no-display-" + std::to_string(::getpid());
    const std::string bundle = CUBORA_BUNDLE_DIR;
    const char* argv[] = {CUBORA_GUIDE_PROGRAM, "--languages", "fr", "--bundle", bundle.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream in(errors);
    std::string line, last;
    int afterLaunch = 0;
    while (std::getline(in, line)) {
        if (line.find("cubora-guide[") == std::string::npos) ++afterLaunch;  // not a log line
        last = line;
    }
    EXPECT_EQ(afterLaunch, 1);
    EXPECT_NE(last.find("no display can be opened"), std::string::npos) << last;
    EXPECT_NE(last.find("--headless"), std::string::npos) << last;
    std::remove(errors.c_str());
}

}  // namespace
