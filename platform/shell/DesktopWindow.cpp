#include "platform/shell/DesktopWindow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
constexpr int idleWaitMs = 500;
// While outside commands run the loop also wakes for their output, and for the display's
// connection where it has one; what comes otherwise (other threads' events) waits this long.
constexpr int commandWaitMs = 50;
constexpr int commandWaitWithoutConnectionMs = 10;

double nowMs() { return double(SDL_GetPerformanceCounter()) * 1000 / double(SDL_GetPerformanceFrequency()); }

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
    : session_(session), previousBackend_(ServiceRecord::shared().backend()) {
    if (!session.window()) throw std::runtime_error("the application has no window");
    startVideo();
    constexpr int display = 0;
    const SDL_Rect usable = usableArea(display);
    const std::optional<double> asked = session.options().scale;
    double scale = asked ? *asked : ScreenPlacement::largestFitting(usable.w, usable.h, 0, 0);
    window_.reset(SDL_CreateWindow(session.program().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                   SDL_WINDOWPOS_CENTERED_DISPLAY(display), screenPixels(scale).x,
                                   screenPixels(scale).y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) {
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
    sound_ = std::make_unique<SoundPlayer>();
    // The window plays the sound, and hears of the commands it starts from its loop.
    ServiceRecord::Backend backend = desktopBackend(session.commandLauncher(), CommandWaiting::No);
    backend.playSound = [this](const std::string& path) { sound_->playSound(path); };
    ServiceRecord::shared().installBackend(std::move(backend));
    SDL_StopTextInput();  // until a text field is tapped
}

SDL_Point DesktopWindow::screenPixels(double scale) { return {Screen::pixelWidth(scale), Screen::pixelHeight(scale)}; }

// The screen is drawn at the size it is shown at, so that text stays sharp.
bool DesktopWindow::layOut() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 || height <= 0)
        return bool(texture_);
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    pixelsPerUnit_ = windowWidth > 0 ? double(width) / windowWidth : 1;
    if (texture_ && drawable_.x == width && drawable_.y == height) return true;
    drawable_ = {width, height};
    placement_ = ScreenPlacement(width, height);
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     placement_.width(), placement_.height()));
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, placement_.width(), placement_.height()));
    dirty_ = true;
    return bool(texture_);
}

DesktopWindow::~DesktopWindow() { release(); }

void DesktopWindow::release() {
    ServiceRecord::shared().installBackend(previousBackend_);
    sound_.reset();
    surface_.reset();
    texture_.reset();
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

void DesktopWindow::run() {
    const int connection = displayConnection(window_.get());
    while (open_) {
        SDL_Event event;
        const std::optional<double> due = pacer_.waitMs(nowMs(), AnimationClock::shared());
        const int wait = due ? int(std::ceil(*due)) : idleWaitMs;
        if (waitForEvent(event, wait, session_.commandLauncher(), connection)) {
            do {
                if (!handleEvent(event)) break;
            } while (SDL_PollEvent(&event));
        }
        if (open_) frame();
    }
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

void DesktopWindow::frame() {
    const FramePacer::Frame frame = pacer_.frame(nowMs(), AnimationClock::shared());
    if (frame == FramePacer::Frame::Moved) dirty_ = true;
    if (session_.commandLauncher().poll()) dirty_ = true;  // the mail composition may have ended
    layOut();  // the window manager may have resized the window without a word
    if (dirty_ && frame != FramePacer::Frame::NotYet) draw();
}

void DesktopWindow::draw() {
    dirty_ = false;
    Window* window = session_.window();
    if (!window || !texture_) return;
    render::ScreenRenderer::forThisRun().renderInto(surface_.get(), *window, placement_.scale());
    SDL_UpdateTexture(texture_.get(), nullptr, cairo_image_surface_get_data(surface_.get()),
                      cairo_image_surface_get_stride(surface_.get()));
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);  // the bands beside or above and below the screen
    SDL_RenderClear(renderer_.get());
    const SDL_Rect screen{placement_.x(), placement_.y(), placement_.width(), placement_.height()};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &screen);
    SDL_RenderPresent(renderer_.get());
    ++framesDrawn_;
}

}  // namespace platform::shell
