/*
 * Each turn of the loop drains the SDL queue, advances the game by the measured time, applies
 * changed pacing settings, draws if needed and sleeps out the rest of the frame. HandleEvent
 * translates events for the game and reports back through the loop's quit and paused flags. Pacing
 * remembers what was last applied, so Follow can run every frame at little cost.
 */
#include "app/WindowLoop.h"

#include "app/GameApp.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/input/EventSystem.h"
#include "platform/AppQuit.h"
#include "platform/Services.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tamarind::App {

using namespace Engine;

namespace {
constexpr float LongestFrame = 0.1f; // a stall is not replayed as a jump
constexpr int TouchPointerBase = 1;  // the mouse is pointer 0

void HandleEvent(const SDL_Event& e, GameApp& app, bool& quit, bool& paused)
{
    auto& events = app.Events();
    switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_APP_LOWMEMORY: app.RaiseLowMemory(); break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. Without this test
        // one finger would press twice, as pointer 0 and under its own id.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            events.PointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // Only drags with the left button held are passed on; plain hovering is ignored.
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
            events.PointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            events.PointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto px = app.Renderer().Metrics().pixels;
        // SDL gives finger positions as fractions of the window, so 0.5 on a width of 1080 pixels
        // becomes 540.
        Vec2 at{e.tfinger.x * px.x, e.tfinger.y * px.y};
        // The remainder keeps the 64-bit finger id within an int: 1234 becomes 235, the same for
        // down, motion and up.
        int id = TouchPointerBase + static_cast<int>(e.tfinger.fingerId % 1000);
        if (e.type == SDL_FINGERDOWN) events.PointerDown(id, at);
        else if (e.type == SDL_FINGERMOTION) events.PointerMove(id, at);
        else events.PointerUp(id, at);
        break;
    }
    case SDL_KEYDOWN:
        // Backspace yields no SDL_TEXTINPUT event, so it is sent as the character "\b" instead.
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) events.BackKey();
        else if (e.key.keysym.sym == SDLK_BACKSPACE) events.TextInput("\b");
        break;
    case SDL_TEXTINPUT: events.TextInput(e.text.text); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: app.Resized(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused) {
                paused = true;
                app.SetPaused(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // Restored and shown can both arrive for one return; the flag lets only the first
            // resume the game.
            if (paused) {
                paused = false;
                app.SetPaused(false);
            }
            app.Resized();
            break;
        case SDL_WINDOWEVENT_EXPOSED: app.Resized(); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: app.SetDisplayRefreshRate(app.Renderer().DisplayRefreshRate()); break;
        default: break;
        }
        break;
    default: break;
    }
}

// The frame-rate rule's settings as last applied: the renderer is told of
// vertical sync, and the log of the pace, only when they change.
struct Pacing {
    // No real count is negative, so the first Follow applies vertical sync whatever its setting.
    int vsync = -1;
    int rate = 0;

    // Frames a second the loop keeps to; the platform's default is the
    // display's own rate.
    static int Rate()
    {
        return FramePacing::TargetFrameRate > 0 ? FramePacing::TargetFrameRate : FramePacing::DisplayRefreshRate;
    }
    void Follow(GameApp& app)
    {
        if (FramePacing::VSyncCount != vsync) {
            // Stored before the renderer is asked, so a refusal is logged once and not retried
            // every frame.
            vsync = FramePacing::VSyncCount;
            if (!app.Renderer().SetVSync(vsync > 0))
                Log::Info("[Window] this renderer cannot switch vertical sync {}", vsync > 0 ? "on" : "off");
        } else if (Rate() == rate) {
            return;
        }
        rate = Rate();
        Log::Info("[Window] the display runs at {} Hz; {} frames a second, vertical sync {}",
                  FramePacing::DisplayRefreshRate, rate, vsync > 0 ? "on" : "off");
    }
};
} // namespace

int RunWindowLoop(GameApp& app)
{
    using clock = std::chrono::steady_clock;
    // SDL sends SDL_TEXTINPUT events only while text input is started.
    SDL_StartTextInput();
    // Before the first frame: the loader applies the frame-rate rule as it starts.
    app.SetDisplayRefreshRate(app.Renderer().DisplayRefreshRate());
    Pacing pacing;
    bool quit = false, paused = false;
    auto last = clock::now();
    while (!quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, app, quit, paused);
        auto now = clock::now();
        // After a stall of two seconds the game advances by 0.1 s and the rest is dropped.
        float dt = std::min(LongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        app.Frame(dt);
        // The game's own quit (the developers' panel) ends the loop as a close does.
        if (auto* request = app.Services().Quit.get(); request && request->Requested()) break;
        pacing.Follow(app);
        app.DrawIfDirty();
        // Counted from the frame's start, so work is part of the interval: at 60 frames a second
        // it is 16666 microseconds, and a frame that overran does not sleep. The rate is a divisor
        // and must be above zero.
        auto next = now + std::chrono::microseconds(1000000 / Pacing::Rate());
        std::this_thread::sleep_until(next);
    }
    return 0;
}

} // namespace Tamarind::App
