#include "engine/render/Renderer.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/BlurPass.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TreeWalk.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Tamarind::Engine {

namespace {
// SDL's own pixel order for a software target: its blitters are fastest on it.
constexpr Uint32 TargetFormat = SDL_PIXELFORMAT_ARGB8888;
// How far a quad's size may differ from its texture's and still be drawn unscaled.
constexpr float SnapPixels = 1.5f;

bool HasRealGpu()
{
    // With the error code a missing directory yields an empty loop instead of an exception, so a
    // system without /dev/dri counts as having no GPU.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

RendererBackend FromEnvironment(RendererBackend requested)
{
    // An explicit request beats the environment variable, which is read for Auto alone. A value
    // other than the two known words falls through to the hardware check.
    if (requested != RendererBackend::Auto) return requested;
    if (const char* env = std::getenv("TAMARIND_RENDERER")) {
        std::string_view v(env);
        if (v == "software") return RendererBackend::Software;
        if (v == "gpu") return RendererBackend::Gpu;
    }
    return HasRealGpu() ? RendererBackend::Gpu : RendererBackend::Software;
}

// Rounds outwards, so a pixel the clip covers in part is still drawn: x 10.4 with width 5.2 runs
// from 10 to 16, a width of 6. A negative size becomes 0.
SDL_Rect ClipToInt(const PixelRect& r)
{
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Whether the first quad is an opaque picture over the whole target, so
// clearing first would be wasted (a full-screen background).
bool CoversTarget(const DrawList& list, const ScreenMetrics& metrics)
{
    // The caller skips its clear when this returns true, so a pixel the first quad left open would
    // keep what the target held before. An empty list therefore has to answer false.
    if (list.Commands().empty()) return false;
    auto& c = list.Commands().front();
    return c.kind == DrawKind::Quad && c.texture.opaque && c.color.a >= 1 && c.angle == 0 && !c.clip &&
           c.source == PixelRect{0, 0, 1, 1} && c.destination.x <= 0 && c.destination.y <= 0 &&
           c.destination.x + c.destination.width >= metrics.pixels.x &&
           c.destination.y + c.destination.height >= metrics.pixels.y;
}

SDL_Color ToSdl(Color c)
{
    // Clamped before scaling, so a value above 1 cannot wrap around in the byte; 0.5 gives 127.5
    // and rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
} // namespace

// Software rotation turns the picture again on every copy, which costs ten
// times a plain copy. Turned pictures are therefore kept, per texture and
// angle in steps of RotationStep degrees (a fifth of a pixel at the corner
// of a 50 pixel tile), and copied straight.
constexpr float RotationStep = 0.5f;

// Owns the raw SDL pointers. The Create functions fill it step by step, and when one of them
// throws halfway, the destructor releases whatever exists by then.
struct Renderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // headless target
    std::unique_ptr<TextureCache> textures;
    BlurPass blur;
    // Set once SDL_InitSubSystem has succeeded, so the quit in the destructor is paired with
    // exactly one init. It stays false for a headless renderer.
    bool videoInit = false;
    // Sends turned quads through CopyTurned; with a GPU they go straight to SDL_RenderCopyExF.
    bool software = true;

    // Draws src turned by angle into a kept texture and copies that; false
    // when it cannot (the caller turns it the ordinary way).
    bool CopyTurned(SDL_Texture* texture, TextureHandle handle, const SDL_Rect& src, const SDL_FRect& dst, float angle,
                    SDL_FPoint centre, SDL_Color color, const std::optional<PixelRect>& clip)
    {
        // The kept picture has the size of its source, so a scaled quad is refused here.
        if (std::fabs(dst.w - static_cast<float>(src.w)) > 0.01f ||
            std::fabs(dst.h - static_cast<float>(src.h)) > 0.01f)
            return false;
        // An angle of 33.3 is step 67, which is 33.5 degrees. Sine and cosine below use this
        // rounded angle too, so the position matches the kept picture.
        float step = std::round(angle / RotationStep);
        float turned = step * RotationStep;
        float radians = turned * Pi / 180;
        float cs = std::cos(radians), sn = std::sin(radians);
        // Bounding box of the turned rectangle with one spare pixel on each side for soft edges:
        // 50 by 50 at 45 degrees spans 70.7, so the texture is 73 wide.
        int w = static_cast<int>(std::ceil(std::fabs(dst.w * cs) + std::fabs(dst.h * sn))) + 2;
        int h = static_cast<int>(std::ceil(std::fabs(dst.w * sn) + std::fabs(dst.h * cs))) + 2;
        // The key names the source rectangle and the step but not the colour, which is applied at
        // copy time, so differently tinted quads share one kept picture.
        auto key = fmt::format("turn:{}:{},{},{},{}:{}", handle.id, src.x, src.y, src.w, src.h, static_cast<int>(step));
        bool created = false;
        auto target = textures->RenderTarget(key, w, h, created);
        auto* targetTexture = static_cast<SDL_Texture*>(textures->Native(target));
        // Both refusals come before the source texture's colour and blend mode are touched, so the
        // caller can go on with the state it has set.
        if (!targetTexture) return false;
        if (created) {
            SDL_SetRenderTarget(renderer, targetTexture);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            // Cleared to transparent, since the corners around the turned picture belong to the
            // texture as well.
            SDL_RenderClear(renderer);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            // Alpha is copied as it is. Blending onto the transparent ground would multiply the
            // colour by alpha here and again in the final copy, which darkens soft edges.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_FRect inner{(w - dst.w) / 2, (h - dst.h) / 2, dst.w, dst.h};
            SDL_RenderCopyExF(renderer, texture, &src, &inner, turned, nullptr, SDL_FLIP_NONE);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // The clip is set anew after the change of target, so the copy below is cut the same
            // way whether the picture was just made or already kept.
            if (clip) {
                SDL_Rect rect = ClipToInt(*clip);
                SDL_RenderSetClipRect(renderer, &rect);
            } else {
                SDL_RenderSetClipRect(renderer, nullptr);
            }
        }
        // Where the quad's centre goes when turned about the given point (y down, clockwise).
        float qx = dst.w / 2 - centre.x, qy = dst.h / 2 - centre.y;
        // A 20 by 10 quad at (100, 100) turned by 90 degrees about its top left corner has qx 10
        // and qy 5, so its centre lands at (95, 110).
        float cx = dst.x + centre.x + qx * cs - qy * sn, cy = dst.y + centre.y + qx * sn + qy * cs;
        SDL_SetTextureColorMod(targetTexture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(targetTexture, color.a);
        SDL_Rect all{0, 0, w, h};
        // A whole-pixel position and the texture's own size keep this an unscaled, unfiltered
        // copy.
        SDL_FRect out{std::round(cx - w / 2.0f), std::round(cy - h / 2.0f), static_cast<float>(w),
                      static_cast<float>(h)};
        SDL_RenderCopyF(renderer, targetTexture, &all, &out);
        return true;
    }

    ~Impl()
    {
        // The order matters: textures belong to the renderer, and the renderer draws on the
        // surface or window, so each goes before what it depends on. The video subsystem comes
        // last.
        textures.reset();
        blur.Reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Renderer::Renderer(std::unique_ptr<Impl> i) : impl(std::move(i))
{
    impl->textures = std::make_unique<TextureCache>(impl->renderer);
    SDL_RendererInfo info{};
    // Asks SDL what it really made, since a GPU request may have ended in software. If SDL cannot
    // tell, software is assumed.
    impl->software = SDL_GetRendererInfo(impl->renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    // Gives metrics and font scale their first values, so both are set before the first Draw.
    // Nobody can be connected to OnResized yet.
    SyncSize();
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height,
                                                   RendererBackend backend)
{
    backend = FromEnvironment(backend);
    // The hints are set ahead of the window and the textures they are meant for.
    if (backend == RendererBackend::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("SDL video: {}", SDL_GetError()));
    auto impl = std::make_unique<Impl>();
    impl->videoInit = true;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) throw std::runtime_error(fmt::format("SDL window: {}", SDL_GetError()));
    Uint32 flags = backend == RendererBackend::Gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
    // Only a GPU request gets a second try; a failed software renderer goes on to the throw below.
    if (!impl->renderer && backend == RendererBackend::Gpu) {
        Log::Warning("No GPU renderer ({}); drawing in software", SDL_GetError());
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) throw std::runtime_error(fmt::format("SDL renderer: {}", SDL_GetError()));
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height)
{
    auto impl = std::make_unique<Impl>();
    // Sizes below 1 are raised to 1, so there is a surface to draw on even for a request of 0 by
    // 0. No video subsystem is started on this path.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, TargetFormat);
    if (!impl->surface) throw std::runtime_error(fmt::format("SDL surface: {}", SDL_GetError()));
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) throw std::runtime_error(fmt::format("SDL software renderer: {}", SDL_GetError()));
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

bool Renderer::IsHeadless() const { return impl->window == nullptr; }

std::string Renderer::BackendName() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

TextureCache& Renderer::Textures() { return *impl->textures; }

int Renderer::DisplayRefreshRate() const
{
    if (!impl->window) return 0;
    int display = SDL_GetWindowDisplayIndex(impl->window);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return std::max(0, mode.refresh_rate);
}

bool Renderer::SetVSync(bool on) { return SDL_RenderSetVSync(impl->renderer, on ? 1 : 0) == 0; }
void* Renderer::NativeWindow() const { return impl->window; }
void* Renderer::NativeRenderer() const { return impl->renderer; }

bool Renderer::SyncSize()
{
    int w = 0, h = 0;
    // When the size cannot be read or is zero, the last good metrics stay in force.
    if (SDL_GetRendererOutputSize(impl->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    Vec2 pixels{static_cast<float>(w), static_cast<float>(h)};
    if (pixels == metrics.pixels && !forceRedraw) return false;
    bool changed = pixels != metrics.pixels || forceRedraw;
    // The desktop has no notch: the safe area is the whole window.
    metrics = ScreenMetrics::ForWindow(pixels);
    Fonts::SetPixelsPerUnit(metrics.scale);
    forceRedraw = true;
    // Fired last, so listeners already see the new metrics and the new font scale.
    if (changed) OnResized(metrics);
    return changed;
}

void Renderer::Resize(int width, int height)
{
    if (!IsHeadless()) {
        // SDL is just asked here; SyncSize below, or a later one, takes over the size the window
        // really gets.
        SDL_SetWindowSize(impl->window, width, height);
    } else {
        // The new surface and renderer are made before the old ones are touched, so after a
        // failure the old frame can still be drawn. After a success, pointers from
        // NativeRenderer() and references from Textures() taken earlier are no longer valid.
        auto* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, TargetFormat);
        auto* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            if (surface) SDL_FreeSurface(surface);
            Log::Error("Cannot resize the frame to {}x{}: {}", width, height, SDL_GetError());
            return;
        }
        // Textures belong to their renderer, so the cache starts again.
        impl->textures.reset();
        impl->blur.Reset();
        SDL_DestroyRenderer(impl->renderer);
        SDL_FreeSurface(impl->surface);
        impl->surface = surface;
        impl->renderer = renderer;
        impl->textures = std::make_unique<TextureCache>(renderer);
        // The limit lives in the cache, so the copy held by the Renderer has to be handed to the
        // new one.
        impl->textures->SetNewSizesPerFrame(newSizesPerFrame);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    SyncSize();
}

void Renderer::Draw(Scene& scene)
{
    if (scene.CanvasSize() != metrics.canvas) scene.SetCanvasSize(metrics.canvas);
    // The font scale is shared by the whole program, so it is set again for each frame in case
    // another Renderer has put in its own.
    Fonts::SetPixelsPerUnit(metrics.scale);
    // Consumed before the walk, so a graphic that animates by itself (effect
    // text, particles) can ask for the next frame while drawing this one.
    scene.ConsumeDirty();
    DrawList list(metrics, impl->textures.get(), scene.Time().unscaledTime);
    BuildDrawList(scene, list);
    Play(list);
    SDL_RenderPresent(impl->renderer);
    // A picture that stood in for a new size is replaced in the next frames.
    const bool stoodIn = impl->textures->StoodIn();
    impl->textures->EndFrame();
    lastFrame = std::move(list);
    forceRedraw = stoodIn;
}

void Renderer::LimitNewSizesPerFrame(int count)
{
    newSizesPerFrame = count;
    impl->textures->SetNewSizesPerFrame(count);
}

bool Renderer::DrawIfDirty(Scene& scene)
{
    // Comes before the test, so a resized window is drawn in this same call through forceRedraw.
    SyncSize();
    if (!scene.IsDirty() && !forceRedraw) return false;
    Draw(scene);
    return true;
}

void Renderer::Play(const DrawList& list)
{
    auto* r = impl->renderer;
    // currentClip below starts out empty, and SDL's clip has to start the same way, as later
    // changes are found by comparing with currentClip.
    SDL_RenderSetClipRect(r, nullptr);
    if (!CoversTarget(list, metrics)) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    // Commands without a texture use this one, so a plain coloured quad is a tinted white picture
    // and takes the same path.
    auto white = impl->textures->White();
    std::optional<PixelRect> currentClip;
    std::vector<SDL_Vertex> vertices;

    for (auto& c : list.Commands()) {
        // SDL is called when the clip differs from the last one, so a run of commands under the
        // same clip sets it once.
        if (c.clip != currentClip) {
            currentClip = c.clip;
            if (c.clip) {
                SDL_Rect rect = ClipToInt(*c.clip);
                SDL_RenderSetClipRect(r, &rect);
            } else {
                SDL_RenderSetClipRect(r, nullptr);
            }
            if (c.clip && c.clip->Empty()) continue;
        }
        // Catches the following commands under the same empty clip, which do not enter the block
        // above.
        if (c.clip && c.clip->Empty()) continue;
        switch (c.kind) {
        case DrawKind::Quad: {
            auto handle = c.texture ? c.texture : white;
            auto* texture = static_cast<SDL_Texture*>(impl->textures->Native(handle));
            if (!texture) break;
            auto color = ToSdl(c.color);
            if (color.a == 0) break;
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            // Blending an opaque picture only costs time (most of a frame
            // for a full-screen background in software).
            SDL_SetTextureBlendMode(texture,
                                    handle.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The source is given in fractions of the texture: 0.25 of a width of 64 is pixel 16.
            SDL_Rect src{static_cast<int>(std::lround(c.source.x * handle.width)),
                         static_cast<int>(std::lround(c.source.y * handle.height)),
                         static_cast<int>(std::lround(c.source.width * handle.width)),
                         static_cast<int>(std::lround(c.source.height * handle.height))};
            if (src.w <= 0 || src.h <= 0) break;
            SDL_FRect dst{c.destination.x, c.destination.y, c.destination.width, c.destination.height};
            // A texture made for this size is drawn at its own size: within a
            // pixel or so it looks the same, and an unscaled copy is several
            // times faster than a filtered one in software. A slice stays
            // where it is: moved by half a pixel it would leave a seam.
            if (!c.exact && std::fabs(dst.w - static_cast<float>(src.w)) <= SnapPixels &&
                std::fabs(dst.h - static_cast<float>(src.h)) <= SnapPixels) {
                // Snapping keeps the centre: a quad at x 10.3, 99.2 wide, with a 100 pixel source
                // has its centre at 59.9, so it is drawn 100 wide from x 10.
                float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
                dst.w = static_cast<float>(src.w);
                dst.h = static_cast<float>(src.h);
                dst.x = std::round(cx - dst.w / 2);
                dst.y = std::round(cy - dst.h / 2);
            }
            if (c.angle == 0) {
                SDL_RenderCopyF(r, texture, &src, &dst);
            } else {
                SDL_FPoint centre{dst.w / 2, dst.h / 2};
                // SDL counts the centre from the corner of dst. It is worked out after the
                // snapping, so a centre given by the command keeps its place in the window.
                if (c.centre) centre = {c.centre->x - dst.x, c.centre->y - dst.y};
                if (!impl->software ||
                    !impl->CopyTurned(texture, handle, src, dst, c.angle, centre, color, currentClip))
                    SDL_RenderCopyExF(r, texture, &src, &dst, c.angle, &centre, SDL_FLIP_NONE);
            }
            break;
        }
        case DrawKind::Triangles: {
            auto handle = c.texture ? c.texture : white;
            auto* texture = static_cast<SDL_Texture*>(impl->textures->Native(handle));
            // The colours sit in the vertices here, so a tint left on the texture by an earlier
            // quad has to be removed. Without a texture SDL draws the plain vertex colours.
            if (texture) {
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            vertices.clear();
            for (auto& v : c.vertices)
                vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
            // With no index list, each three vertices in turn form one triangle.
            SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
            break;
        }
        case DrawKind::Blur:
            // The pointer difference is the index of this command, which works because c is a
            // reference into the list; a copy would break it.
            impl->blur.Play(r, c, HashCommands(list.Commands(), static_cast<std::size_t>(&c - list.Commands().data())));
            // The clip is set again after the pass, so that SDL's state agrees with currentClip
            // for the commands that follow.
            if (currentClip) {
                SDL_Rect rect = ClipToInt(*currentClip);
                SDL_RenderSetClipRect(r, &rect);
            }
            break;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

bool Renderer::SaveScreenshot(const std::string& path)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // In a window the back buffer after present is undefined, so draw the
    // last frame again before reading it.
    if (!IsHeadless()) Play(lastFrame);
    bool ok = SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // The PNG is opaque, like the screen.
    if (ok) {
        // RGBA32 fixes the byte order on every machine, so alpha is the fourth byte of a pixel.
        // Rows are stepped by pitch, which may be wider than w * 4.
        auto* p = static_cast<std::uint8_t*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[y * shot->pitch + x * 4 + 3] = 255;
    }
    // Written under another name and renamed when complete, so a failed save leaves an existing
    // picture at path as it was.
    std::string temporary = path + ".part";
    ok = ok && IMG_SavePNG(shot, temporary.c_str()) == 0;
    SDL_FreeSurface(shot);
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        Log::Error("Screenshot \"{}\" cannot be written: {}", path, ok ? ec.message() : SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Tamarind::Engine
