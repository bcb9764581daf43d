#pragma once
// The SDL window that shows the session's screen: the mouse is the finger, the wheel scrolls, the
// keyboard types into a tapped text field, animations run on real time, the services play and
// open for real. Without a scale asked for it opens at the largest of 2, 1.5 and 1 that fits the
// display, on a smaller one at the largest below 1 that fits (down to 0.5); it can be resized,
// the screen keeping its shape.

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/foundation/Geometry.h"
#include "platform/render/Handles.h"
#include "platform/services/ServiceRecord.h"
#include "platform/shell/FrameLoop.h"
#include "platform/shell/ScreenPlacement.h"
#include "platform/shell/SdlHandles.h"
#include "platform/shell/SdlLog.h"
#include "platform/shell/SoundPlayer.h"

namespace platform::shell {

class Session;

class DesktopWindow : private FrameLoop::Host {
public:
    // Opens the window; throws std::runtime_error with the reason when no display can be opened.
    explicit DesktopWindow(Session& session);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Until the window is closed.
    void run();

    // One event, as the loop gets it; false once the window is to close.
    bool handleEvent(const SDL_Event& event);
    // Draws the screen when needed; while animations run, on their beat, advancing the clock.
    void frame() { loop_.frame(); }

    SDL_Window* sdlWindow() const { return window_.get(); }
    // The window coordinates of a screen point, as mouse events give them.
    SDL_Point pixelOf(Point point) const;
    // Where the screen is drawn, in window coordinates; bands fill the rest.
    SDL_Rect screenArea() const;
    // How many times the screen was drawn.
    unsigned long framesDrawn() const { return framesDrawn_; }

private:
    static SDL_Point screenPixels(double scale);
    // Follows the size of the window: where the screen lies in it, and the surface it is drawn
    // into. False where there is nothing to draw into.
    bool layOut();
    Point pointOf(int x, int y) const;
    // The window coordinates of a rectangle of screen points.
    SDL_Rect areaOf(Rect points) const;
    void touchDown(Point p);
    void touchMove(Point p);
    void touchUp(Point p);
    void wheel(double dy);
    void key(SDL_Keycode key);
    void followEditing();
    void draw();
    void release();

    double nowMs() override;
    bool handleEvents(int timeoutMs) override;
    void showFrame(FramePacer::Frame frame) override;

    Session& session_;
    // First made and last gone: SDL's messages of the window's whole life, its opening and
    // closing included, reach the log.
    SdlLogToLog sdlLog_;
    ScreenPlacement placement_;
    SDL_Point drawable_{0, 0};
    // Drawable pixels per unit of the window's coordinates.
    double pixelsPerUnit_ = 1;
    SdlHandle<SDL_Window> window_;
    int connection_ = -1;  // the display's connection, where the loop can wait on it
    // The window's surface, SDL's, valid until the window's size changes; what the screen is
    // drawn into (in its pixels, or copied into them).
    SDL_Surface* shown_ = nullptr;
    void* shownPixels_ = nullptr;
    render::Handle<cairo_surface_t> screen_;
    SdlHandle<SDL_Surface> copy_;
    std::unique_ptr<SoundPlayer> sound_;
    platform::ServiceRecord::Backend previousBackend_;
    bool open_ = true;
    bool dirty_ = true;
    bool textInput_ = false;
    FrameLoop loop_;
    unsigned long framesDrawn_ = 0;
};

}  // namespace platform::shell
