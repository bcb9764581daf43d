#pragma once
// The SDL window that shows the session's screen: the mouse is the finger, the wheel scrolls,
// animations run on real time, the services play and open for real.

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/foundation/Geometry.h"
#include "platform/services/ServiceRecord.h"
#include "platform/shell/DesktopServices.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::shell {

class Session;

class DesktopWindow {
public:
    // Opens the window; throws std::runtime_error with the reason when no display can be opened.
    explicit DesktopWindow(Session& session);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Until the window is closed.
    void run();

    // One event, as the loop gets it; false once the window is to close.
    bool handleEvent(const SDL_Event& event);
    // Advances the animation clock by real time and draws the screen when needed.
    void frame();

    bool isOpen() const { return open_; }
    SDL_Window* sdlWindow() const { return window_; }
    // Window pixels of a screen point.
    SDL_Point pixelOf(Point point) const;

private:
    Point pointOf(int x, int y) const;
    void touchDown(Point p);
    void touchMove(Point p);
    void touchUp(Point p);
    void wheel(double dy);
    void key(SDL_Keycode key);
    void followEditing();
    void draw();
    void release();

    Session& session_;
    double scale_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    std::unique_ptr<DesktopServices> services_;
    platform::ServiceRecord::Backend previousBackend_;
    bool open_ = true;
    bool dirty_ = true;
    bool textInput_ = false;
    Uint64 lastTick_ = 0;
};

}  // namespace platform::shell
