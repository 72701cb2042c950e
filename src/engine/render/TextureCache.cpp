/*
 * Holds textures in one map by string key, plus an index by handle id for lookups while drawing. A
 * miss in Picture or Composed goes through the decoded sources, Scaled and BleedTransparent to
 * Store, which uploads the result. Entries carry the number of the frame that last used them, and
 * EndFrame and DropUnused compare it with the current one, so EndFrame has to run once per frame.
 * Drop and ClearAll renew the generation, because handles given out before may no longer resolve.
 * Apart from the atomic generation counter and the mutex in ReadPictureSize nothing is locked, so
 * a cache must not be used from two threads at once.
 */
#include "engine/render/TextureCache.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/Bleed.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace Tamarind::Engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes over s in every case: it is either wrapped and returned or freed after the copy, even when
// the conversion fails. The caller must not touch s afterwards.
SurfacePtr ToRgba(SDL_Surface* s)
{
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return SurfacePtr(s);
    SurfacePtr converted(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(s);
    return converted;
}

bool IsOpaque(SDL_Surface* s)
{
    // Without an alpha mask the surface counts as opaque. With alpha in a layout other than 4
    // bytes per pixel it counts as not opaque, since the loop below can only read 4-byte pixels.
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return !s->format->Amask;
    const int alphaByte = s->format->Ashift / 8; // little endian: the byte of the alpha channel
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + alphaByte] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

SurfacePtr NewRgba(int w, int h)
{
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
}

// Scales with a linear filter, halving first while the picture is more than
// twice the target, so every source pixel counts in the result.
SurfacePtr Scaled(SDL_Surface* source, int w, int h)
{
    // from is the picture to read next: the caller's source at first, then the surface held by
    // current. Example: 1000x600 to 200x100 halves to 500x300 and 250x150, stops because 250 is
    // less than 400, and one last stretch gives 200x100.
    SurfacePtr current;
    SDL_Surface* from = source;
    while (from->w >= 2 * w && from->h >= 2 * h && from->w > 1 && from->h > 1) {
        auto half = NewRgba(from->w / 2, from->h / 2);
        // A failed halving is not fatal: the last good step stays in from and the final stretch
        // starts there.
        if (!half || SDL_SoftStretchLinear(from, nullptr, half.get(), nullptr) != 0) break;
        current = std::move(half);
        from = current.get();
    }
    if (from->w == w && from->h == h) {
        if (current) return current;
        // A copy even when no scaling is needed, because callers write into the result and the
        // source stays cached for other sizes.
        return SurfacePtr(SDL_DuplicateSurface(from));
    }
    auto out = NewRgba(w, h);
    if (!out) return nullptr;
    // The fallback blit must copy alpha as it is; with blending on it would mix the picture into
    // the empty target.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(from, nullptr, out.get(), nullptr) != 0)
        SDL_BlitScaled(from, nullptr, out.get(), nullptr);
    return out;
}
} // namespace

// One counter serves all caches, so two caches do not share a value. It is incremented before it
// is returned, so the first value is 1.
std::uint64_t NextGeneration()
{
    static std::atomic<std::uint64_t> generations{0};
    return ++generations;
}

struct TextureCache::Impl {
    struct Entry {
        SDL_Texture* texture = nullptr;
        TextureHandle handle;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::string, Entry> byKey;
    std::unordered_map<int, std::string> keyOfId;
    // Points into byKey, whose elements keep their address when the map rehashes. An id must be
    // erased here whenever its entry leaves byKey, or Native would follow a dangling pointer.
    std::unordered_map<int, Entry*> entryOfId; // the renderer asks for every quad; map nodes stay put
    // Original sizes of pictures decoded by Load. Like failed, this outlives ClearAll, so a path
    // that failed once is not tried again by this cache.
    std::unordered_map<std::string, Vec2> sizes;
    std::unordered_set<std::string> failed;
    // Decoded pictures, most recently used first: a new size of a picture
    // already drawn then costs a scale, not a file read and a decode (a
    // picture whose scale is animated asks for a new size nearly every frame).
    std::list<std::pair<std::string, SurfacePtr>> sources;
    // List iterators stay valid when nodes are spliced to the front, so a use reorders sources
    // without touching this map.
    std::unordered_map<std::string, std::list<std::pair<std::string, SurfacePtr>>::iterator> sourceOf;
    std::size_t sourceBytes = 0;
    // The sizes held of each picture, for a stand-in once this frame's new
    // sizes are used up; 0: no limit.
    std::unordered_map<std::string, std::vector<std::string>> keysOfPath;
    int newSizesPerFrame = 0;
    int newSizesThisFrame = 0;
    bool stoodIn = false;
    std::size_t bytes = 0;
    std::size_t budget = DefaultBudgetBytes;
    // Number of the current frame, raised by EndFrame and copied into lastUsed on each use.
    std::int64_t frame = 0;
    int nextId = 1;
    std::uint64_t generation = 0;

    ~Impl() { ClearAll(); }

    // nextId is left alone, so a handle from before the clear cannot match a texture made after
    // it. The textures belong to the renderer, so the cache should be destroyed while the renderer
    // still exists.
    void ClearAll()
    {
        for (auto& [key, e] : byKey) SDL_DestroyTexture(e.texture);
        byKey.clear();
        keyOfId.clear();
        entryOfId.clear();
        keysOfPath.clear();
        bytes = 0;
        sources.clear();
        sourceOf.clear();
        sourceBytes = 0;
        generation = NextGeneration();
    }

    TextureHandle Touch(Entry& e)
    {
        e.lastUsed = frame;
        return e.handle;
    }

    // Uploads a copy of the surface, which stays the caller's, and files it under key, replacing
    // an entry of the same key. Without a renderer or a surface the result is an empty handle.
    TextureHandle Store(const std::string& key, SDL_Surface* surface)
    {
        if (!renderer || !surface) return {};
        // Textures keep their surface's pixel order, and in software a copy
        // between equal orders takes the fast path: use the target's.
        SurfacePtr converted;
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
            // If the conversion fails, the surface is uploaded in its own format instead.
            if (converted) surface = converted.get();
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (!texture) {
            Log::Error("Texture \"{}\" cannot be made: {}", key, SDL_GetError());
            return {};
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        Entry e{texture,
                {nextId++, surface->w, surface->h, IsOpaque(surface)},
                static_cast<std::size_t>(surface->w) * surface->h * 4,
                frame};
        // The old entry goes only after the new texture exists, so a failed upload leaves it
        // usable. It has to go before the emplace below, which would otherwise keep the old entry
        // and ignore the new one.
        if (auto old = byKey.find(key); old != byKey.end()) Drop(old);
        bytes += e.bytes;
        keyOfId[e.handle.id] = key;
        auto& stored = byKey.emplace(key, e).first->second;
        entryOfId[e.handle.id] = &stored;
        return stored.handle;
    }

    void Drop(std::unordered_map<std::string, Entry>::iterator it)
    {
        // Picture keys look like "a.png@64x32". Searching from the end finds the separator even
        // when the path itself contains an '@'. The key is read here and must be used before
        // byKey.erase frees it.
        if (auto at = it->first.rfind('@'); at != std::string::npos)
            if (auto held = keysOfPath.find(it->first.substr(0, at)); held != keysOfPath.end())
                std::erase(held->second, it->first);
        SDL_DestroyTexture(it->second.texture);
        bytes -= it->second.bytes;
        keyOfId.erase(it->second.handle.id);
        entryOfId.erase(it->second.handle.id);
        byKey.erase(it);
        generation = NextGeneration();
    }

    // Past this frame's new sizes, the held size of the picture nearest in
    // width stands in, drawn scaled; empty when none is held or there is no limit.
    TextureHandle StandIn(std::string_view path, int width, int height)
    {
        if (newSizesPerFrame <= 0 || newSizesThisFrame < newSizesPerFrame || width <= 0 || height <= 0) return {};
        auto held = keysOfPath.find(std::string(path));
        if (held == keysOfPath.end()) return {};
        Entry* best = nullptr;
        for (const auto& key : held->second) {
            auto it = byKey.find(key);
            if (it == byKey.end()) continue;
            // Only widths are compared, and a tie keeps the size stored earlier. Held widths 64
            // and 200 for a wanted 100 differ by 36 and 100, so 64 is chosen.
            if (!best || std::abs(it->second.handle.width - width) < std::abs(best->handle.width - width))
                best = &it->second;
        }
        if (!best) return {};
        stoodIn = true;
        return Touch(*best);
    }

    // The decoded picture, owned by the cache; null when it cannot be read.
    SDL_Surface* Source(std::string_view path)
    {
        std::string name(path);
        if (auto it = sourceOf.find(name); it != sourceOf.end()) {
            sources.splice(sources.begin(), sources, it->second);
            return it->second->second.get();
        }
        auto surface = Load(name);
        if (!surface) return nullptr;
        sourceBytes += static_cast<std::size_t>(surface->h) * surface->pitch;
        sources.emplace_front(name, std::move(surface));
        sourceOf[name] = sources.begin();
        // The newest always stays, however large.
        while (sourceBytes > SourceBudgetBytes && sources.size() > 1) {
            // oldName and old refer into the last node, so the byte count and the map entry are
            // settled before pop_back destroys it.
            auto& [oldName, old] = sources.back();
            sourceBytes -= static_cast<std::size_t>(old->h) * old->pitch;
            sourceOf.erase(oldName);
            sources.pop_back();
        }
        return sources.front().second.get();
    }

    // Decodes from disk and records the original size. Both kinds of failure put the path in
    // failed, so later calls return null without a file lookup or another log line.
    SurfacePtr Load(std::string_view path)
    {
        std::string name(path);
        if (failed.contains(name)) return nullptr;
        auto file = Assets::Find(path);
        if (!file) {
            failed.insert(name);
            Log::Error("Picture \"{}\" not found", name);
            return nullptr;
        }
        auto surface = ToRgba(IMG_Load(file->string().c_str()));
        if (!surface) {
            failed.insert(name);
            Log::Error("Picture \"{}\" cannot be read: {}", name, SDL_GetError());
            return nullptr;
        }
        sizes[name] = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        return surface;
    }
};

TextureCache::TextureCache(void* sdlRenderer) : impl(std::make_unique<Impl>())
{
    impl->renderer = static_cast<SDL_Renderer*>(sdlRenderer);
    impl->generation = NextGeneration();
}

std::uint64_t TextureCache::Generation() const { return impl->generation; }

TextureCache::~TextureCache() = default;

std::string TextureCache::Key(std::string_view path, int width, int height)
{
    return fmt::format("{}@{}x{}", path, width, height);
}

int TextureCache::QuantiseSize(int pixels)
{
    if (pixels <= QuantiseAbove) return pixels;
    // Rounds up to the next multiple of the step: 257 gives (257 + 3) / 4 * 4 = 260, and 260 stays
    // 260.
    return (pixels + QuantiseStep - 1) / QuantiseStep * QuantiseStep;
}

TextureHandle TextureCache::Picture(std::string_view path, int width, int height)
{
    if (path.empty()) return {};
    width = QuantiseSize(std::max(0, width));
    height = QuantiseSize(std::max(0, height));
    // The key is built from the quantised request, so sizes 257 to 260 share one texture. A 0 x 0
    // request keeps its zeros in the key although the real size is filled in below, so the next
    // such request hits.
    auto key = Key(path, width, height);
    if (auto it = impl->byKey.find(key); it != impl->byKey.end()) return impl->Touch(it->second);
    if (!impl->renderer) return {};
    if (auto standIn = impl->StandIn(path, width, height)) return standIn;
    auto* source = impl->Source(path);
    if (!source) return {};
    if (width <= 0 || height <= 0) {
        width = source->w;
        height = source->h;
    }
    auto scaled = Scaled(source, width, height);
    if (!scaled) return {};
    SDL_LockSurface(scaled.get());
    BleedTransparent(static_cast<std::uint8_t*>(scaled->pixels), scaled->w, scaled->h, scaled->pitch);
    SDL_UnlockSurface(scaled.get());
    auto made = impl->Store(key, scaled.get());
    if (made) {
        // Counts successful uploads only. A picture with no held size is made even past the limit,
        // since StandIn then has nothing to offer.
        ++impl->newSizesThisFrame;
        impl->keysOfPath[std::string(path)].push_back(key);
    }
    return made;
}

// Prefers the size noted by this cache's own decode and otherwise falls back to the table shared
// by all caches.
std::optional<Vec2> TextureCache::PictureSize(std::string_view path)
{
    if (auto it = impl->sizes.find(std::string(path)); it != impl->sizes.end()) return it->second;
    return ReadPictureSize(path);
}

std::optional<Vec2> ReadPictureSize(std::string_view path)
{
    // The table lives as long as the process and also remembers failures as empty values. The lock
    // is held during the decode, so a second thread asking for the same picture waits for it
    // rather than reading the file again.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::optional<Vec2>> known;
    std::lock_guard lock(mutex);
    std::string name(path);
    if (auto it = known.find(name); it != known.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = Assets::Find(path)) {
        if (SDL_Surface* s = IMG_Load(file->string().c_str())) {
            size = Vec2{static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    known[name] = size;
    return size;
}

TextureHandle TextureCache::Composed(const std::string& key, int width, int height,
                                     std::span<const ComposeLayer> layers)
{
    // A hit looks at the key alone, so the key has to change whenever the size, layers or tints
    // do.
    if (auto it = impl->byKey.find(key); it != impl->byKey.end()) return impl->Touch(it->second);
    if (!impl->renderer || width <= 0 || height <= 0) return {};
    auto canvas = NewRgba(width, height);
    if (!canvas) return {};
    SDL_FillRect(canvas.get(), nullptr, 0);
    for (auto& layer : layers) {
        auto* source = impl->Source(layer.path);
        // An unreadable layer is left out and the rest is still composed and cached under the key.
        if (!source) continue;
        // A layer thinner than half a pixel would round to 0, so it is kept at one pixel.
        int w = std::max(1, static_cast<int>(std::lround(layer.rect.width)));
        int h = std::max(1, static_cast<int>(std::lround(layer.rect.height)));
        auto scaled = Scaled(source, w, h);
        if (!scaled) continue;
        // The tint is set on the scaled copy, so the cached source keeps its colours. Layers are
        // blended in span order, later ones on top.
        SDL_SetSurfaceColorMod(scaled.get(), static_cast<Uint8>(layer.tint.r * 255),
                               static_cast<Uint8>(layer.tint.g * 255), static_cast<Uint8>(layer.tint.b * 255));
        SDL_SetSurfaceAlphaMod(scaled.get(), static_cast<Uint8>(Clamp01(layer.tint.a) * 255));
        SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{static_cast<int>(std::lround(layer.rect.x)), static_cast<int>(std::lround(layer.rect.y)), w, h};
        SDL_BlitSurface(scaled.get(), nullptr, canvas.get(), &at);
    }
    SDL_LockSurface(canvas.get());
    BleedTransparent(static_cast<std::uint8_t*>(canvas->pixels), canvas->w, canvas->h, canvas->pitch);
    SDL_UnlockSurface(canvas.get());
    return impl->Store(key, canvas.get());
}

TextureHandle TextureCache::FromPixels(const std::string& key, const std::uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0) return {};
    auto surface = NewRgba(width, height);
    if (!surface) return {};
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, rgba + y * width * 4,
                    static_cast<std::size_t>(width) * 4);
    return impl->Store(key, surface.get());
}

TextureHandle TextureCache::FromSurface(const std::string& key, void* sdlSurface)
{
    // Owned from here on, so the surface is freed on return whether or not Store succeeds.
    SurfacePtr surface(static_cast<SDL_Surface*>(sdlSurface));
    return impl->Store(key, surface.get());
}

TextureHandle TextureCache::Find(const std::string& key)
{
    if (auto it = impl->byKey.find(key); it != impl->byKey.end()) return impl->Touch(it->second);
    return {};
}

TextureHandle TextureCache::RenderTarget(const std::string& key, int width, int height, bool& created)
{
    created = false;
    // An existing target is returned at the size it was made with, whatever width and height say;
    // another size needs another key.
    if (auto found = Find(key)) return found;
    if (!impl->renderer || width <= 0 || height <= 0) return {};
    SDL_Texture* texture =
        SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Impl::Entry e{
        texture, {impl->nextId++, width, height, false}, static_cast<std::size_t>(width) * height * 4, impl->frame};
    impl->bytes += e.bytes;
    impl->keyOfId[e.handle.id] = key;
    auto& stored = impl->byKey.emplace(key, e).first->second;
    impl->entryOfId[e.handle.id] = &stored;
    created = true;
    return stored.handle;
}

TextureHandle TextureCache::White()
{
    static const std::string key = "#white";
    if (auto found = Find(key)) return found;
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    return FromPixels(key, pixel, 1, 1);
}

// A handle whose texture was dropped gives null, as its id is gone from entryOfId and ids are not
// reused.
void* TextureCache::Native(TextureHandle handle)
{
    auto it = impl->entryOfId.find(handle.id);
    if (it == impl->entryOfId.end()) return nullptr;
    it->second->lastUsed = impl->frame;
    return it->second->texture;
}

void TextureCache::SetNewSizesPerFrame(int count) { impl->newSizesPerFrame = std::max(0, count); }

bool TextureCache::StoodIn() const { return impl->stoodIn; }

void TextureCache::EndFrame()
{
    // The frame number moves on first, so the frame just finished is frame - 1. If that was 7,
    // entries last used in 7 stay and those from 6 or earlier may go. The total can therefore
    // remain above the budget when everything was just drawn.
    ++impl->frame;
    impl->newSizesThisFrame = 0;
    impl->stoodIn = false;
    if (impl->bytes <= impl->budget) return;
    // Keys are copied because Drop destroys the map's own. Sorting the pairs puts the oldest first
    // and orders equal ages by key.
    std::vector<std::pair<std::int64_t, std::string>> order;
    for (auto& [key, e] : impl->byKey)
        if (e.lastUsed < impl->frame - 1) order.emplace_back(e.lastUsed, key);
    std::sort(order.begin(), order.end());
    for (auto& [used, key] : order) {
        if (impl->bytes <= impl->budget) break;
        impl->Drop(impl->byKey.find(key));
    }
}

std::size_t TextureCache::DropUnused()
{
    auto before = impl->bytes;
    for (auto it = impl->byKey.begin(); it != impl->byKey.end();) {
        // Taken before Drop, which invalidates only the iterator of the erased entry.
        auto next = std::next(it);
        if (it->second.lastUsed < impl->frame - 1) impl->Drop(it);
        it = next;
    }
    return before - impl->bytes;
}

void TextureCache::SetBudgetBytes(std::size_t b) { impl->budget = b; }
std::size_t TextureCache::BytesUsed() const { return impl->bytes; }
int TextureCache::Count() const { return static_cast<int>(impl->byKey.size()); }
void TextureCache::Clear() { impl->ClearAll(); }

} // namespace Tamarind::Engine
