#include "platform/shell/DesktopWindow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/ScreenRenderer.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/ServiceRecord.h"
#include "platform/shell/Session.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/TextField.h"
#include "platform/views/Window.h"

namespace platform::shell {
namespace {

constexpr double kWheelStep = 40;   // points per wheel notch
constexpr Uint64 kMaxStepMs = 100;  // a stalled loop does not jump animations to their end
constexpr int kIdleWaitMs = 500;
constexpr int kAnimationWaitMs = 16;
constexpr int kCommandWaitMs = 50;  // how soon the end of an outside command is heard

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

}  // namespace

DesktopWindow::DesktopWindow(Session& session) : session_(session), scale_(session.options().scale) {
    if (!session.window()) throw std::runtime_error("the application has no window");
    startVideo();
    const int width = int(std::lround(render::ScreenRenderer::screenWidth * scale_));
    const int height = int(std::lround(render::ScreenRenderer::screenHeight * scale_));
    window_ = SDL_CreateWindow("Cubora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) {
        const std::string reason = sdlError("no display can be opened");
        release();
        throw std::runtime_error(reason);
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    services_ = std::make_unique<DesktopServices>();
    // The window plays the sound, and hears of the commands it starts from its loop.
    previousBackend_ = ServiceRecord::shared().backend();
    ServiceRecord::Backend backend = desktopBackend(session.commandLauncher(), CommandWaiting::No);
    backend.playSound = [this](const std::string& path) { services_->playSound(path); };
    ServiceRecord::shared().installBackend(std::move(backend));
    SDL_StopTextInput();  // until a text field is tapped
    lastTick_ = SDL_GetTicks64();
}

DesktopWindow::~DesktopWindow() { release(); }

void DesktopWindow::release() {
    ServiceRecord::shared().installBackend(previousBackend_);
    services_.reset();
    if (surface_) cairo_surface_destroy(surface_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    surface_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

void DesktopWindow::run() {
    while (open_) {
        SDL_Event event;
        const int wait = AnimationClock::shared().hasAnimations()   ? kAnimationWaitMs
                         : session_.commandLauncher().hasCommands() ? kCommandWaitMs
                                                                    : kIdleWaitMs;
        if (SDL_WaitEventTimeout(&event, wait)) {
            do {
                if (!handleEvent(event)) break;
            } while (SDL_PollEvent(&event));
        }
        if (open_) frame();
    }
}

Point DesktopWindow::pointOf(int x, int y) const { return {x / scale_, y / scale_}; }

SDL_Point DesktopWindow::pixelOf(Point p) const {
    return {int(std::lround(p.x * scale_)), int(std::lround(p.y * scale_))};
}

bool DesktopWindow::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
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
            wheel(-(event.wheel.preciseY != 0 ? event.wheel.preciseY : event.wheel.y) * kWheelStep);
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
    const Rect frame = field->frameInWindow();
    const SDL_Point topLeft = pixelOf({frame.x, frame.y}), bottomRight = pixelOf({frame.maxX(), frame.maxY()});
    SDL_Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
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
    const Uint64 now = SDL_GetTicks64();
    const Uint64 step = std::min(now - lastTick_, kMaxStepMs);
    lastTick_ = now;
    AnimationClock& clock = AnimationClock::shared();
    if (clock.hasAnimations()) {
        clock.advance(double(step));
        dirty_ = true;
    }
    if (session_.commandLauncher().poll()) dirty_ = true;  // the mail composition may have ended
    if (dirty_) draw();
}

void DesktopWindow::draw() {
    dirty_ = false;
    Window* window = session_.window();
    if (!window) return;
    render::ScreenRenderer::forThisRun().renderInto(surface_, *window, scale_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                      cairo_image_surface_get_stride(surface_));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform::shell
