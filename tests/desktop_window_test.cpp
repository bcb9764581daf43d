// The desktop window, under a real X display (Xvfb with a 1024 x 768 screen in CI), driven by SDL
// events.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "GuideHarness.h"
#include "ProgramRun.h"
#include "TestRun.h"
#include "platform/foundation/FileContents.h"
#include "platform/services/MailComposeViewController.h"
#include "platform/shell/DesktopWindow.h"
#include "platform/shell/SdlLog.h"
#include "platform/shell/SoundPlayer.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Button.h"
#include "platform/views/NavigationController.h"
#include "platform/views/TableView.h"
#include "platform/views/Window.h"

namespace {

namespace fs = std::filesystem;
using platform::shell::DesktopWindow;

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY set: run under Xvfb (.ci/run starts one)";
    }
};

SDL_Event mouse(Uint32 type, SDL_Point pixel) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = pixel.x;
        event.motion.y = pixel.y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = pixel.x;
        event.button.y = pixel.y;
    }
    return event;
}

// A left click at window coordinates, then the screens settle.
void clickAt(DesktopWindow& window, SDL_Point pixel) {
    window.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, pixel));
    window.handleEvent(mouse(SDL_MOUSEBUTTONUP, pixel));
    window.frame();
    platform::AnimationClock::shared().finishAll();
    window.frame();
}

void click(DesktopWindow& window, platform::Point point) { clickAt(window, window.pixelOf(point)); }

platform::Button* buttonWithAction(platform::View& view, const std::string& action) {
    for (platform::View* v : view.subviews())
        if (platform::Button* found = buttonWithAction(*v, action)) return found;
    auto* button = dynamic_cast<platform::Button*>(&view);
    const platform::Action* sent = button ? button->touchUpInsideAction() : nullptr;
    return sent && sent->name == action ? button : nullptr;
}

// The paths of the shared objects loaded now.
std::set<std::string> loadedObjects() {
    std::set<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
            return 0;
        },
        &paths);
    return paths;
}

// What opening the window loaded stays loaded to the end of the process: SDL unloads the
// libraries it opened when it quits, and what they still held would then be reported as leaks
// that name no library.
std::unique_ptr<DesktopWindow> openWindow(platform::shell::Session& guide) {
    const std::set<std::string> before = loadedObjects();
    try {
        auto window = std::make_unique<DesktopWindow>(guide);
        for (const std::string& path : loadedObjects())
            if (!before.contains(path)) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return window;
    } catch (const std::runtime_error& e) {
        ADD_FAILURE() << "the window did not open: " << e.what();
        return nullptr;
    }
}

void fitAndTapThroughTheWindow() {
    auto guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
    auto window = openWindow(*guide);
    if (!window) return;
    window->frame();
    // The largest scale that fits: 1.5 on a 768-pixel-high display, where 960 pixels would put the
    // navigation bar above the screen; 13/16 on a 400-pixel-high one (Xvfb -screen 0 640x400x24).
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowSize(window->sdlWindow(), &width, &height);
    SDL_GetWindowPosition(window->sdlWindow(), &x, &y);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_GE(y, usable.y) << "the navigation bar lies above the screen";
    EXPECT_LE(y + height, usable.y + usable.h);
    EXPECT_EQ(width * 3, height * 2);
    if (usable.h == 768) {
        EXPECT_EQ(height, 720);
    }
    if (usable.h == 400) {
        EXPECT_EQ(height, 390);
    }
    if (height < 960) {
        EXPECT_GT(height == 720 ? 960 : 720, usable.h) << "a larger scale would fit";
    }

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
    for (const std::string& path : loadedObjects())
        for (const char* gl : {"libGL", "libEGL", "_dri.so", "libLLVM"})
            EXPECT_EQ(fs::path(path).filename().string().find(gl), std::string::npos) << path << ": frames need no GL";
}

TEST_F(DesktopWindowTest, OpensToFitTheDisplayAndTapsPushAndPopScreens) { fitAndTapThroughTheWindow(); }

// Resizes the window as a window manager would, and waits until SDL has heard of it.
bool resize(DesktopWindow& window, int width, int height) {
    SDL_SetWindowSize(window.sdlWindow(), width, height);
    for (int i = 0; i < 200; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) window.handleEvent(event);
        int w = 0, h = 0;
        SDL_GetWindowSize(window.sdlWindow(), &w, &h);
        if (w == width && h == height) {
            window.frame();
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

// The red, green and blue of a pixel of a surface, read in the surface's own format.
std::vector<int> colourAt(SDL_Surface& surface, SDL_Point p) {
    const int bytes = surface.format->BytesPerPixel;
    if (SDL_MUSTLOCK(&surface)) SDL_LockSurface(&surface);
    const Uint8* at = static_cast<const Uint8*>(surface.pixels) + p.y * surface.pitch + p.x * bytes;
    Uint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= Uint32(at[i]) << (SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * i : 8 * (bytes - 1 - i));
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return {r, g, b};
}

// The screen keeps its 2:3 shape in the middle of a wider window; a click goes through the same
// placement, computed here on its own.
void clickAfterAResize() {
    auto guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
    auto window = openWindow(*guide);
    if (!window) return;
    ASSERT_TRUE(resize(*window, 900, 600));
    const double scale = 600.0 / 480;  // 400 x 600, with bands of 250 pixels left and right
    const auto drawnAt = [&](platform::Point p) { return SDL_Point{int(250 + p.x * scale), int(p.y * scale)}; };

    const SDL_Rect drawn = window->screenArea();
    EXPECT_EQ((std::vector<int>{drawn.x, drawn.y, drawn.w, drawn.h}), (std::vector<int>{250, 0, 400, 600}));
    // The window's pixels: the navigation bar's blue-grey from edge to edge of the screen, black
    // bands beside it.
    SDL_Surface* shown = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, 900);
    const auto shownAt = [&](SDL_Point p) { return colourAt(*shown, p); };
    for (const double x : {1.0, 160.0, 319.0}) {
        const std::vector<int> bar = shownAt(drawnAt({x, 22}));
        EXPECT_GT(bar[2], bar[0]) << x;
        EXPECT_GT(bar[2], 60) << x;
    }
    for (const SDL_Point band : {SDL_Point{248, 22}, SDL_Point{651, 22}, SDL_Point{100, 300}, SDL_Point{899, 599}})
        EXPECT_EQ(shownAt(band), (std::vector<int>{0, 0, 0})) << band.x;
    platform::View& menu = *guide->navigationController()->topViewController()->view();
    platform::Button* craft = buttonWithAction(menu, "craftAction");
    ASSERT_NE(craft, nullptr);
    clickAt(*window, drawnAt(craft->frameInWindow().center()));
    EXPECT_EQ(guide->navigationController()->topViewController()->className(), "CraftViewController");

    clickAt(*window, {100, 300});  // in a band: nothing
    EXPECT_EQ(guide->navigationController()->viewControllers().size(), 2u);
}

TEST_F(DesktopWindowTest, AfterAResizeAClickLandsWhereTheButtonIsDrawn) { clickAfterAResize(); }

// The guide's crafting index in a window; no window where it did not open.
struct CraftIndexInAWindow {
    CraftIndexInAWindow() {
        if (!window) return;
        guide->run("press craftAction; wait 0");
        window->frame();
        table = testing_support::frontTable(*guide);
        EXPECT_NE(table, nullptr);
    }
    bool open() const { return window && table; }

    std::unique_ptr<platform::shell::Session> guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
    std::unique_ptr<DesktopWindow> window = openWindow(*guide);
    platform::TableView* table = nullptr;
};

void touchDownOnTheStrip() {
    CraftIndexInAWindow index;
    if (!index.open()) return;
    platform::TableView* table = index.table;
    DesktopWindow* window = index.window.get();
    const platform::Rect title = table->layout().sectionIndexTitleRect(5, table->frame().height);
    const platform::Point origin = table->convertToWindow(table->contentOffset());
    const SDL_Point pixel = window->pixelOf({origin.x + title.center().x, origin.y + title.center().y});

    window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, pixel));
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForHeaderInSection(5).y) << "before the release";
    window->handleEvent(mouse(SDL_MOUSEBUTTONUP, pixel));
}

TEST_F(DesktopWindowTest, ATouchDownOnAStripTitleMovesTheListAtOnce) { touchDownOnTheStrip(); }

// The guide in its window with the mail composer presented, and where its "Envoyer" is drawn.
struct ComposerInAWindow {
    std::unique_ptr<platform::shell::Session> guide;
    std::unique_ptr<DesktopWindow> window;
    platform::MailComposeViewController* composer = nullptr;
    platform::Button* send = nullptr;
    SDL_Point sendPixel{};
};

// Leaves `send` null where it failed.
void openComposer(ComposerInAWindow& c) {
    auto options = testing_support::headlessOptions("fr", CUBORA_BUNDLE_DIR);
    options.headless = false;
    c.guide = testing_support::launchGuideWith(options);
    c.guide->run("press informationsAction; press mailAction; wait 0");
    c.composer = dynamic_cast<platform::MailComposeViewController*>(c.guide->modalController());
    ASSERT_NE(c.composer, nullptr);
    c.window = openWindow(*c.guide);
    if (!c.window) return;
    c.window->frame();
    c.send = buttonWithAction(*c.composer->view(), "send");
    ASSERT_NE(c.send, nullptr);
    c.sendPixel = c.window->pixelOf(c.send->frameInWindow().center());
}

void pushClick(SDL_Point pixel) {
    SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, pixel), up = mouse(SDL_MOUSEBUTTONUP, pixel);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

void pushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Held on "Balise" of the crafting index, the wheel turns three notches: the release opens
// nothing, though another row lies under the pointer by then.
void turnTheWheelDuringAPress() {
    CraftIndexInAWindow index;
    if (!index.open()) return;
    platform::TableView* table = index.table;
    DesktopWindow* window = index.window.get();
    const platform::Rect balise = table->layout().rectForRowAtIndexPath({1, 0});
    const SDL_Point pixel = window->pixelOf(table->convertToWindow(balise.center()));
    SDL_WarpMouseInWindow(window->sdlWindow(), pixel.x, pixel.y);  // where the wheel scrolls
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, pixel));
    for (int notch = 0; notch < 3; ++notch) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -1;
        window->handleEvent(wheel);
    }
    ASSERT_GT(table->contentOffset().y, 0) << "the wheel scrolls the list under the pointer";
    window->handleEvent(mouse(SDL_MOUSEBUTTONUP, pixel));
    window->frame();
    platform::AnimationClock::shared().finishAll();
    const platform::NavigationController& nav = *index.guide->navigationController();
    EXPECT_EQ(nav.viewControllers().size(), 2u) << nav.topViewController()->className();
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(DesktopWindowTest, AWheelTurnDuringAPressCancelsIt) { turnTheWheelDuringAPress(); }

// While the mail is handed over the window keeps drawing, and closing it does not wait.
void sendWithASlowMailClient() {
    using Clock = std::chrono::steady_clock;
    testing_support::FakePath path;  // an xdg-email that takes its time
    path.addProgram("xdg-email", "sleep 3\n");
    ComposerInAWindow c;
    openComposer(c);
    if (!c.send) return;

    // Another thread acts as the user: "Envoyer", then the screen asked for again and again for
    // a second and a half, then the window's close button.
    std::atomic<Clock::rep> closedAt{0};
    std::thread user([&] {
        pushClick(c.sendPixel);
        for (int i = 0; i < 30; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            SDL_Event exposed{};
            exposed.type = SDL_WINDOWEVENT;
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            SDL_PushEvent(&exposed);
        }
        closedAt = Clock::now().time_since_epoch().count();
        pushQuit();
    });
    const unsigned long framesBefore = c.window->framesDrawn();
    c.window->run();
    EXPECT_GE(c.window->framesDrawn() - framesBefore, 10u);
    EXPECT_TRUE(c.composer->isSending()) << "the stub sleeps for 3 s";
    EXPECT_FALSE(c.send->isEnabled());
    c.window.reset();
    c.guide.reset();
    const auto closing = Clock::now() - Clock::time_point(Clock::duration(closedAt.load()));
    user.join();
    EXPECT_LT(closing, std::chrono::milliseconds(500));
}

TEST_F(DesktopWindowTest, AMailHandedToASlowClientLeavesTheWindowDrawingAndClosing) { sendWithASlowMailClient(); }

// A mail client that writes much before it fails is heard of within a second of its end: the
// loop reads its error output as it comes.
void sendToAMailClientThatWritesMuch() {
    using Clock = std::chrono::system_clock;
    testing_support::FakePath path;
    const fs::path ended = path.file("ended");
    path.addProgram("xdg-email",
                    "head -c 20000000 /dev/zero | tr '\\0' x >&2\nprintf '\\nno mail client\\n' >&2\n"
                    "date +%s%N > '" +
                        ended.string() + "'\nexit 3\n");
    ComposerInAWindow c;
    openComposer(c);
    if (!c.send) return;

    const Clock::time_point clickedAt = Clock::now();
    std::thread user([&] {
        pushClick(c.sendPixel);
        for (int i = 0; i < 600 && !fs::exists(ended); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        pushQuit();
    });
    c.window->run();
    user.join();
    EXPECT_EQ(c.guide->dump()["alert"]["message"], "Erreur no mail client");
    ASSERT_TRUE(fs::exists(ended));
    const Clock::time_point endedAt{std::chrono::nanoseconds(std::stoll(platform::readWholeFile(ended).bytes))};
    EXPECT_LT(endedAt - clickedAt, std::chrono::seconds(8)) << "20 MB read slowly";
}

// SDL_AUDIODRIVER set to a driver while it lives.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        if (const char* set = std::getenv("SDL_AUDIODRIVER")) kept_ = set;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (kept_)
            ::setenv("SDL_AUDIODRIVER", kept_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> kept_;
};

// The sound player opens the device at the first sound and not again while it plays: where none
// opens, one log line says so. Nothing of SDL or ALSA reaches standard error, whatever the driver
// does.
void playThreeClicks(const char* driver, std::optional<bool> opens) {
    const AudioDriver set(driver);
    testing_support::TestRun run;
    const fs::path errFile = fs::temp_directory_path() / ("cubora-sound-" + std::to_string(::getpid()));
    std::fflush(stderr);
    const int savedErr = ::dup(2);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err, 2);
    ::close(err);
    {
        const platform::shell::SdlLogToLog sdlLog;  // as the window has it
        platform::shell::SoundPlayer player;
        for (int click = 0; click < 3; ++click) player.playSound(CUBORA_BUNDLE_DIR "/clic.wav");
        if (opens) {
            EXPECT_EQ(player.hasDevice(), *opens);
        }
        int lines = 0;
        for (const std::string& message : run->log().messages()) lines += message.starts_with("No sound: ");
        EXPECT_EQ(lines, player.hasDevice() ? 0 : 1) << testing::PrintToString(run->log().messages());
    }
    std::fflush(stderr);
    ::dup2(savedErr, 2);
    EXPECT_EQ(platform::readWholeFile(errFile).bytes, "");
    fs::remove(errFile);
}

void playThreeClicksWithEachDriver() {
    const struct {
        const char* driver;
        std::optional<bool> opens;  // unset: as the machine has a sound card or not
    } drivers[] = {{"nosuch", false}, {"alsa", std::nullopt}, {"dummy", true}};
    for (const auto& row : drivers) {
        SCOPED_TRACE(row.driver);
        playThreeClicks(row.driver, row.opens);
    }
}

TEST(SoundPlayer, OpensTheDeviceOnceAndLeavesStandardErrorAlone) { playThreeClicksWithEachDriver(); }

// The threads of this process whose names start with `prefix`, once there are `expected` of
// them (a thread names itself once it runs) or two seconds have passed.
int threadsNamed(const std::string& prefix, int expected) {
    int count = 0;
    for (int wait = 0; wait < 200; ++wait) {
        count = 0;
        for (const auto& task : fs::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            count += name.starts_with(prefix);
        }
        if (count == expected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return count;
}

// Once a sound has played, the device closes and SDL's audio stops, its thread with it; the next
// sound starts them again.
TEST(SoundPlayer, StopsOnceTheSoundHasPlayedAndStartsAgainForTheNext) {
    const AudioDriver dummy("dummy");
    testing_support::TestRun run;
    platform::shell::SoundPlayer player;
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        player.playSound(CUBORA_BUNDLE_DIR "/clic.wav");
        ASSERT_TRUE(player.hasDevice());
        EXPECT_EQ(threadsNamed("SDLAudio", 1), 1);
        for (int wait = 0; wait < 500 && player.hasDevice(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            player.stopWhenPlayed();
        }
        EXPECT_FALSE(player.hasDevice());
        EXPECT_EQ(threadsNamed("SDLAudio", 0), 0);
    }
}

// How many times the threads of this process other than the calling one have been switched in.
long wakesOfOtherThreads() {
    const std::string self = std::to_string(::gettid());
    long wakes = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            const auto colon = line.find(':');
            const std::string field = line.substr(0, colon);
            if (field == "voluntary_ctxt_switches" || field == "nonvoluntary_ctxt_switches")
                wakes += std::stol(line.substr(colon + 1));
        }
    }
    return wakes;
}

// After a click and its sound, a still window wakes for its own idle timer and nothing else.
void restAfterAClick() {
    const AudioDriver dummy("dummy");
    auto guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
    auto window = openWindow(*guide);
    if (!window) return;
    window->frame();
    platform::Button* craft =
        buttonWithAction(*guide->navigationController()->topViewController()->view(), "craftAction");
    ASSERT_NE(craft, nullptr);
    const SDL_Point pixel = window->pixelOf(craft->frameInWindow().center());
    long wakes = -1;
    std::thread user([&] {
        pushClick(pixel);
        std::this_thread::sleep_for(std::chrono::seconds(1));  // the push, and the sound
        const long before = wakesOfOtherThreads();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        wakes = wakesOfOtherThreads() - before;
        pushQuit();
    });
    window->run();
    user.join();
    EXPECT_EQ(guide->dump()["sounds"], 1);
    EXPECT_EQ(guide->navigationController()->viewControllers().size(), 2u);
    EXPECT_LE(wakes, 15) << "at most 5 a second";
}

TEST_F(DesktopWindowTest, AStillWindowSleepsOnceAClickHasPlayed) { restAfterAClick(); }

// SDL's messages reach the log for as long as the window lives, its opening and closing
// included; SDL's output before it is given back when it goes.
void logSdlMessagesForTheWindowsLife() {
    static std::vector<std::string> elsewhere;
    elsewhere.clear();
    SDL_LogOutputFunction kept = nullptr;
    void* keptData = nullptr;
    SDL_LogGetOutputFunction(&kept, &keptData);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) { elsewhere.push_back(message); },
                             nullptr);
    {
        auto guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
        auto window = openWindow(*guide);
        if (window) {
            SDL_LogCritical(SDL_LOG_CATEGORY_VIDEO, "while the window is open");
            const auto messages = guide->dump()["log"];
            EXPECT_TRUE(std::find(messages.begin(), messages.end(), "SDL: while the window is open") != messages.end())
                << messages;
        }
    }
    SDL_LogCritical(SDL_LOG_CATEGORY_VIDEO, "once it is closed");
    SDL_LogSetOutputFunction(kept, keptData);
    EXPECT_EQ(elsewhere, std::vector<std::string>{"once it is closed"});
}

TEST_F(DesktopWindowTest, SdlsMessagesGoToTheLogWhileTheWindowLives) { logSdlMessagesForTheWindowsLife(); }

TEST_F(DesktopWindowTest, AMailClientsLongErrorOutputIsReadAsItComes) { sendToAMailClientThatWritesMuch(); }

// Without a display the program says so in one line and fails; nothing hangs off screen.
TEST(DesktopWindowWithoutDisplay, SaysSoInOneLineAndFails) {
    const testing_support::ProgramRun run = testing_support::runProgram(
        {CUBORA_GUIDE_PROGRAM, "--languages", "fr", "--bundle", CUBORA_BUNDLE_DIR},
        testing_support::environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}));
    ASSERT_NE(run.status, -1) << "the program did not exit";
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(testing_support::nonLogLines(run.err).size(), 1u);
    std::istringstream lines(run.err);
    std::string line, last;
    while (std::getline(lines, line)) last = line;
    EXPECT_NE(last.find("no display can be opened"), std::string::npos) << last;
    EXPECT_NE(last.find("--headless"), std::string::npos) << last;
}

}  // namespace
