#pragma once
// Renderer: draws a Scene with SDL2, into a window or into a picture.
//
// Window mode opens an SDL window and draws with the GPU where the machine
// has one, else with SDL's software renderer (told not to load GL for the
// window's framebuffer: that costs 100 MB for nothing). Headless mode draws
// with the software renderer into a surface, so a program without a screen
// can still save a frame as PNG.
//
// A frame in which nothing changed is not drawn again: DrawIfDirty asks the
// scene (Scene::ConsumeDirty) first. The program reads Metrics() after a
// resize and gives the scene its canvas size.

#include "engine/Screen.h"
#include "engine/Signal.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <string>

namespace Tamarind::Engine {

class Scene;
class TextureCache;

enum class RendererBackend { Auto, Software, Gpu };

class Renderer {
public:
    // Throws std::runtime_error when SDL cannot make the window or renderer.
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width, int height,
                                                    RendererBackend backend = RendererBackend::Auto);
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const;
    // "software", "opengl", ... as SDL names it.
    std::string BackendName() const;
    const ScreenMetrics& Metrics() const { return metrics; }
    TextureCache& Textures();

    // The refresh rate in Hz of the display the window is on; 0 when it is
    // not known (headless, or the system does not say).
    int DisplayRefreshRate() const;
    // Presents in step with the display (on) or as soon as drawn; false when
    // the renderer cannot switch.
    bool SetVSync(bool on);

    // Follows the window's size (call after a resize event, or every frame:
    // it is cheap). True when the metrics changed; OnResized fires too.
    bool SyncSize();
    // Headless: a new surface of that size.
    void Resize(int width, int height);
    Signal<const ScreenMetrics&> OnResized;

    // Walks the scene and draws it (and presents it in a window).
    void Draw(Scene& scene);
    // Draws only when the scene changed since the last frame or the size
    // did. True when it drew.
    bool DrawIfDirty(Scene& scene);
    // The DrawList of the last frame drawn.
    const DrawList& LastFrame() const { return lastFrame; }
    // The last frame drew a stand-in for a picture size not made yet (or the
    // window changed): the next one is drawn whatever the scene says.
    bool WantsRedraw() const { return forceRedraw; }
    // See TextureCache::SetNewSizesPerFrame; kept when the cache is made anew.
    void LimitNewSizesPerFrame(int count);
    // Plays a list on the target without walking a scene.
    void Play(const DrawList& list);

    // Writes the last frame drawn as a PNG file. False (and logged) on failure.
    bool SaveScreenshot(const std::string& path);

    // The SDL_Window* (null headless) and SDL_Renderer*.
    void* NativeWindow() const;
    void* NativeRenderer() const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
    ScreenMetrics metrics;
    DrawList lastFrame;
    bool forceRedraw = true;
    int newSizesPerFrame = 0;
};

} // namespace Tamarind::Engine
