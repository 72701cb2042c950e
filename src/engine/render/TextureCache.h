#pragma once
// TextureCache: every texture the renderer draws, made once and kept.
//
// There are no mipmaps, so a picture scaled down by the GPU or the software
// renderer looks grainy. Pictures are therefore cached by asset and pixel
// size: each size on screen gets its own texture, scaled from the source
// with a filter and with colour bled into transparent pixels. Textures not
// used for a while are dropped when the cache passes its budget. The decoded
// pictures are kept too, within a smaller budget, so that a new size (a
// picture whose scale is animated) costs a scale and no file read.

#include "engine/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tamarind::Engine {

// One layer of a composed texture: a picture placed in the texture's pixels.
struct ComposeLayer {
    std::string path;
    PixelRect rect;               // where, in pixels of the composed texture
    Color tint = Color::White();
};

// The size in pixels of a picture resource, read once and remembered
// (layout asks for it before anything is drawn). Nothing when unreadable.
std::optional<Vec2> ReadPictureSize(std::string_view path);

class TextureCache {
public:
    // renderer: an SDL_Renderer; null makes a cache that measures pictures
    // but hands out no textures (a walk that only lists commands).
    explicit TextureCache(void* sdlRenderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture at a size in pixels (0 x 0: its own size). Sizes above
    // QuantiseAbove round up to QuantiseStep, so a large picture whose size
    // is animated makes fewer textures; smaller ones are exact, so they copy
    // unscaled at rest. An empty handle when the picture is missing or damaged;
    // that is logged once per path.
    TextureHandle Picture(std::string_view path, int width = 0, int height = 0);
    // The picture's own size in pixels, if it can be read.
    std::optional<Vec2> PictureSize(std::string_view path);

    // A texture composed of several pictures (a tile with its shadow), so it
    // fades as one. The key names the result.
    TextureHandle Composed(const std::string& key, int width, int height, std::span<const ComposeLayer> layers);

    // A texture from RGBA pixels (4 bytes each, tightly packed).
    TextureHandle FromPixels(const std::string& key, const std::uint8_t* rgba, int width, int height);
    // A texture made by the caller from an SDL_Surface* (taken over), cached under key.
    TextureHandle FromSurface(const std::string& key, void* sdlSurface);
    TextureHandle Find(const std::string& key);
    // A texture the renderer draws into (transparent at first); created is
    // set when it is new and must be drawn.
    TextureHandle RenderTarget(const std::string& key, int width, int height, bool& created);
    // A white pixel for plain colour quads.
    TextureHandle White();

    // The SDL_Texture* of a handle (null when unknown); counts as a use.
    void* Native(TextureHandle handle);

    // At most count new sizes of pictures a frame (0: no limit, the
    // default). Past them, a picture already held at another size stands in,
    // drawn scaled, so a burst of scale animations never costs a frame; the
    // new sizes come in the next frames.
    void SetNewSizesPerFrame(int count);
    // A stand-in was handed out since the last EndFrame: the frame wants drawing again.
    bool StoodIn() const;

    // Marks the end of a frame and drops the least recently used textures
    // above the budget.
    void EndFrame();
    // Drops every texture the last frame did not draw, whatever the budget
    // (memory is short); returns the bytes freed. What is drawn again is
    // made again.
    std::size_t DropUnused();
    void SetBudgetBytes(std::size_t bytes);
    std::size_t BytesUsed() const;
    int Count() const;
    // Changes whenever a texture is dropped, and differs between caches, so a
    // widget that keeps handles across frames can tell when to ask again.
    std::uint64_t Generation() const;
    void Clear();

    static std::string Key(std::string_view path, int width, int height);
    static int QuantiseSize(int pixels);
    static constexpr int QuantiseAbove = 256;
    static constexpr int QuantiseStep = 4;
    static constexpr std::size_t DefaultBudgetBytes = 48u << 20;
    // Decoded pictures kept for new sizes, least recently used dropped first.
    static constexpr std::size_t SourceBudgetBytes = 8u << 20;
    // What the game allows: the texture work of a frame stays small.
    static constexpr int GameNewSizesPerFrame = 2;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tamarind::Engine
