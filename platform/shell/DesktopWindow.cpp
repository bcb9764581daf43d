#include "platform/shell/DesktopWindow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/render/ScreenRenderer.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/ServiceRecord.h"
#include "platform/shell/ScreenPlacement.h"
#include "platform/shell/Session.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Screen.h"
#include "platform/views/TextField.h"
#include "platform/views/Window.h"

#include <SDL_syswm.h>  // last: it brings Xlib's macros

namespace platform::shell {
namespace {

constexpr double wheelStep = 40;  // points per wheel notch
// While outside commands run the loop also wakes for their output, and for the display's
// connection where it has one; what comes otherwise (other threads' events) waits this long.
constexpr int commandWaitMs = 50;
constexpr int commandWaitWithoutConnectionMs = 10;

std::string sdlError(const std::string& what) { return what + " (" + SDL_GetError() + ")"; }

// Only a real display will do: without one SDL would quietly draw off screen. A driver the user
// names in SDL_VIDEODRIVER is taken as given.
void startVideo() {
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers = "wayland";
        if (SDL_getenv("DISPLAY")) drivers = drivers.empty() ? "x11" : "x11," + drivers;
        if (drivers.empty()) throw std::runtime_error("no display can be opened (DISPLAY is not set)");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(sdlError("no display can be opened"));
    // The screen is drawn whole with cairo and only needs showing: on X11 the window's surface
    // goes to the server as it is, with no GL. Elsewhere SDL picks; the user's
    // SDL_FRAMEBUFFER_ACCELERATION holds over both.
    if (std::string(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The usable area of the display the window opens on: the whole display where it tells none.
SDL_Rect usableArea(int display) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) return area;
    if (SDL_GetDisplayBounds(display, &area) == 0 && area.w > 0 && area.h > 0) return area;
    return {0, 0, 640, 960};
}

// The file descriptor of the window's X11 connection; -1 on another video driver.
int displayConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    return ConnectionNumber(info.info.x11.display);
}

// Waits for the next event like SDL_WaitEventTimeout; while outside commands run, the launcher
// waits, so that their error output is read as it comes.
bool waitForEvent(SDL_Event& event, int timeoutMs, CommandLauncher& launcher, int connection) {
    if (!launcher.hasCommands()) return SDL_WaitEventTimeout(&event, timeoutMs);
    if (SDL_PollEvent(&event)) return true;
    launcher.wait(std::min(timeoutMs, connection >= 0 ? commandWaitMs : commandWaitWithoutConnectionMs), connection);
    return SDL_PollEvent(&event);
}

}  // namespace

DesktopWindow::DesktopWindow(Session& session)
    : session_(session), previousBackend_(ServiceRecord::shared().backend()), loop_(*this, AnimationClock::shared()) {
    if (!session.window()) throw std::runtime_error("the application has no window");
    startVideo();
    constexpr int display = 0;
    const SDL_Rect usable = usableArea(display);
    const std::optional<double> asked = session.options().scale;
    double scale = asked ? *asked : ScreenPlacement::largestFitting(usable.w, usable.h, 0, 0);
    window_.reset(SDL_CreateWindow(session.program().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                   SDL_WINDOWPOS_CENTERED_DISPLAY(display), screenPixels(scale).x,
                                   screenPixels(scale).y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!window_) {
        const std::string reason = sdlError("no display can be opened");
        release();
        throw std::runtime_error(reason);
    }
    const SDL_Point smallest = screenPixels(ScreenPlacement::smallestScale);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    SDL_ShowWindow(window_.get());
    // The frame that the window manager puts around the window is known once it shows.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    if (!asked) scale = ScreenPlacement::largestFitting(usable.w, usable.h, left + right, top + bottom);
    const SDL_Point size = screenPixels(scale);
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    // Centred in the usable area; where it is larger, its top left corner stays on the screen.
    SDL_SetWindowPosition(window_.get(), usable.x + left + std::max(0, (usable.w - size.x - left - right) / 2),
                          usable.y + top + std::max(0, (usable.h - size.y - top - bottom) / 2));
    if (!layOut()) {
        const std::string reason = sdlError("no display can be opened");
        release();
        throw std::runtime_error(reason);
    }
    connection_ = displayConnection(window_.get());
    sound_ = std::make_unique<SoundPlayer>();
    // The window plays the sound, and hears of the commands it starts from its loop.
    ServiceRecord::Backend backend = desktopBackend(session.commandLauncher(), CommandWaiting::No);
    backend.playSound = [this](const std::string& path) { sound_->playSound(path); };
    ServiceRecord::shared().installBackend(std::move(backend));
    SDL_StopTextInput();  // until a text field is tapped
}

SDL_Point DesktopWindow::screenPixels(double scale) { return {Screen::pixelWidth(scale), Screen::pixelHeight(scale)}; }

// The screen is drawn at the size it is shown at, so that text stays sharp, straight into the
// window's surface where its pixels are cairo's, else beside it and copied in.
bool DesktopWindow::layOut() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_.get());
    if (!shown || shown->w <= 0 || shown->h <= 0) {
        shown_ = nullptr;
        screen_.reset();
        return false;
    }
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    pixelsPerUnit_ = windowWidth > 0 ? double(shown->w) / windowWidth : 1;
    // A surface made again after a resize may come back at the same address: the pixels tell.
    if (screen_ && shown == shown_ && shown->pixels == shownPixels_ && shown->w == drawable_.x &&
        shown->h == drawable_.y)
        return true;
    shown_ = shown;
    shownPixels_ = shown->pixels;
    drawable_ = {shown->w, shown->h};
    placement_ = ScreenPlacement(shown->w, shown->h);
    const Uint32 format = shown->format->format;
    if ((format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(shown)) {
        auto* corner = static_cast<unsigned char*>(shown->pixels) + std::ptrdiff_t(placement_.y()) * shown->pitch +
                       std::ptrdiff_t(placement_.x()) * 4;
        screen_.reset(cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_RGB24, placement_.width(),
                                                          placement_.height(), shown->pitch));
        copy_.reset();
    } else {
        screen_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, placement_.width(), placement_.height()));
        copy_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(screen_.get()), placement_.width(), placement_.height(), 32,
            cairo_image_surface_get_stride(screen_.get()), SDL_PIXELFORMAT_XRGB8888));
    }
    dirty_ = true;
    return cairo_surface_status(screen_.get()) == CAIRO_STATUS_SUCCESS;
}

DesktopWindow::~DesktopWindow() { release(); }

void DesktopWindow::release() {
    ServiceRecord::shared().installBackend(previousBackend_);
    sound_.reset();
    copy_.reset();
    screen_.reset();  // before the window's surface it draws into
    window_.reset();
    SDL_Quit();
}

void DesktopWindow::run() {
    while (loop_.turn()) {
    }
}

double DesktopWindow::nowMs() {
    return double(SDL_GetPerformanceCounter()) * 1000 / double(SDL_GetPerformanceFrequency());
}

bool DesktopWindow::handleEvents(int timeoutMs) {
    SDL_Event event;
    if (waitForEvent(event, timeoutMs, session_.commandLauncher(), connection_)) {
        do {
            if (!handleEvent(event)) break;
        } while (SDL_PollEvent(&event));
    }
    return open_;
}

Point DesktopWindow::pointOf(int x, int y) const {
    return placement_.pointAt({x * pixelsPerUnit_, y * pixelsPerUnit_});
}

SDL_Point DesktopWindow::pixelOf(Point p) const {
    const Point pixel = placement_.pixelAt(p);
    return {int(std::lround(pixel.x / pixelsPerUnit_)), int(std::lround(pixel.y / pixelsPerUnit_))};
}

SDL_Rect DesktopWindow::areaOf(Rect r) const {
    const SDL_Point topLeft = pixelOf({r.x, r.y}), bottomRight = pixelOf({r.maxX(), r.maxY()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

SDL_Rect DesktopWindow::screenArea() const { return areaOf(Screen::mainScreenBounds()); }

bool DesktopWindow::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layOut();
            dirty_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) touchDown(pointOf(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: touchMove(pointOf(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touchUp(pointOf(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            wheel(-(event.wheel.preciseY != 0 ? event.wheel.preciseY : event.wheel.y) * wheelStep);
            break;
        case SDL_TEXTINPUT:
            if (TextField* field = session_.touchRouter().editingField()) field->insertText(event.text.text);
            dirty_ = true;
            break;
        case SDL_KEYDOWN: key(event.key.keysym.sym); break;
        default: break;
    }
    followEditing();
    return open_;
}

void DesktopWindow::key(SDL_Keycode key) {
    TextField* field = session_.touchRouter().editingField();
    if (!field) return;
    if (key == SDLK_BACKSPACE) field->deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) session_.touchRouter().endEditing();
    dirty_ = true;
}

// The desktop's text input runs while a text field is being edited, its candidates by the field.
void DesktopWindow::followEditing() {
    TextField* field = session_.touchRouter().editingField();
    if (bool(field) == textInput_) return;
    textInput_ = bool(field);
    dirty_ = true;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    SDL_Rect area = areaOf(field->frameInWindow());
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void DesktopWindow::touchDown(Point p) {
    session_.touchRouter().touchesBegan(p);
    dirty_ = true;
}

void DesktopWindow::touchMove(Point p) {
    if (!session_.touchRouter().isTouching()) return;
    session_.touchRouter().touchesMoved(p);
    dirty_ = true;
}

void DesktopWindow::touchUp(Point p) {
    session_.touchRouter().touchesEnded(p);  // may push, pop or present
    dirty_ = true;
}

void DesktopWindow::wheel(double dy) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    session_.touchRouter().scrollAt(pointOf(x, y), dy);
    dirty_ = true;
}

void DesktopWindow::showFrame(FramePacer::Frame frame) {
    if (frame == FramePacer::Frame::Moved) dirty_ = true;
    if (session_.commandLauncher().poll()) dirty_ = true;  // the mail composition may have ended
    layOut();  // the window manager may have resized the window without a word
    if (dirty_ && frame != FramePacer::Frame::NotYet) draw();
    // Once nothing moves, a click that has played stops the audio, so that a still window sleeps.
    if (sound_ && !AnimationClock::shared().hasAnimations()) sound_->stopWhenPlayed();
}

void DesktopWindow::draw() {
    dirty_ = false;
    Window* window = session_.window();
    if (!window || !screen_ || cairo_surface_status(screen_.get()) != CAIRO_STATUS_SUCCESS) return;
    render::ScreenRenderer::forThisRun().renderInto(screen_.get(), *window, placement_.scale());
    SDL_Rect screen{placement_.x(), placement_.y(), placement_.width(), placement_.height()};
    if (copy_) SDL_BlitSurface(copy_.get(), nullptr, shown_, &screen);
    // The bands beside or above and below the screen.
    const SDL_Rect bands[] = {{0, 0, drawable_.x, screen.y},
                              {0, screen.y + screen.h, drawable_.x, drawable_.y - screen.y - screen.h},
                              {0, screen.y, screen.x, screen.h},
                              {screen.x + screen.w, screen.y, drawable_.x - screen.x - screen.w, screen.h}};
    SDL_FillRects(shown_, bands, 4, SDL_MapRGB(shown_->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_.get());
    ++framesDrawn_;
}

}  // namespace platform::shell
