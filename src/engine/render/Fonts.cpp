/*
 * Opens the font files, measures characters for layout and renders single glyphs into the texture
 * cache. One shared Library holds the open faces and the measured values, and its mutex is taken
 * at the public entry points and in the metrics methods. Faces load on first use and are resized
 * as needed, while results are kept per weight and pixel size, so repeated layout rarely touches
 * the font. Reset empties it all.
 */
#include "engine/render/Fonts.h"

#include "engine/Assets.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Tamarind::Engine::Fonts {

namespace {
// Layout pixels per canvas unit until the renderer says otherwise: a 540
// pixel wide window on the 1125 unit reference canvas.
constexpr float DefaultPixelsPerUnit = 540.0f / 1125.0f;
float pixelsPerUnit = DefaultPixelsPerUnit;

std::uint64_t GlyphKey(int px, char32_t code, int outline)
{
    // Size sits from bit 40 up, outline in bits 32 to 39 and the character in the low 32. Size 24,
    // outline 2 and 'A' give 0x180200000041. An outline of 256 or more would spill into the size.
    return (static_cast<std::uint64_t>(px) << 40) | (static_cast<std::uint64_t>(outline) << 32) | code;
}

// One open font file; the TTF_Font is resized on demand.
struct Face {
    // The open font reads from this memory without copying it, so it must live as long as font.
    // The destructor body closes the font before the members are destroyed, which keeps that
    // order.
    std::vector<std::byte> bytes;
    TTF_Font* font = nullptr;
    int size = 0;
    int outline = 0;
    ~Face()
    {
        if (font) TTF_CloseFont(font);
    }
    // The font is shared and keeps the last size asked for, so use the result before calling At
    // with another size.
    TTF_Font* At(int px)
    {
        if (px != size) {
            TTF_SetFontSize(font, px);
            size = px;
        }
        return font;
    }
};

struct Library;

// Holds no measurements itself: each call locks the library and uses its tables, with bold
// switched to the table of the heavier weight.
class WeightMetrics final : public FontMetrics {
public:
    WeightMetrics(Library& library, FontWeight weight) : library(library), weight(weight) {}
    float Advance(char32_t code, int px, bool bold) override;
    float Ascent(int px, bool bold) override;
    float LineHeight(int px, bool bold) override;
    bool HasGlyph(char32_t code, bool bold) override;

private:
    Library& library;
    FontWeight weight;
};

struct GlyphInfo {
    float offsetX = 0, offsetY = 0;
};

struct Library {
    // Get and Vertical do not lock; their callers must already hold this.
    std::recursive_mutex mutex;
    bool ttfReady = false;
    // Outline is a setting on the open font, so each width gets its own face and plain measuring
    // never sees an outlined one.
    std::map<std::pair<FontWeight, int>, std::unique_ptr<Face>> faces; // (weight, outline)
    std::map<FontWeight, std::unique_ptr<WeightMetrics>> metrics;
    std::map<FontWeight, std::unordered_map<std::uint64_t, float>> advances;
    std::map<FontWeight, std::unordered_map<int, std::pair<float, float>>> vertical; // ascent, height
    std::map<FontWeight, std::unordered_map<std::uint64_t, GlyphInfo>> glyphs;

    Face& Get(FontWeight weight, int outline = 0)
    {
        auto key = std::make_pair(weight, outline);
        if (auto it = faces.find(key); it != faces.end()) return *it->second;
        if (!ttfReady) {
            if (TTF_Init() != 0) throw AssetError(fmt::format("fonts cannot start: {}", TTF_GetError()));
            ttfReady = true;
        }
        auto path = ResourcePath(weight);
        auto face = std::make_unique<Face>();
        face->bytes = Assets::ReadBytes(path); // throws with the name when missing
        SDL_RWops* rw = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
        // The 1 hands rw to the font, which frees it on closing. The opening size is noted in
        // face->size below, so that At knows when a resize is needed.
        face->font = TTF_OpenFontRW(rw, 1, 16);
        if (!face->font) throw AssetError(fmt::format("font \"{}\" cannot be read: {}", path, TTF_GetError()));
        face->size = 16;
        face->outline = outline;
        if (outline > 0) TTF_SetFontOutline(face->font, outline);
        TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
        // Stored only once fully set up, so an exception above leaves no half-made face and a
        // later call starts over.
        return *faces.emplace(key, std::move(face)).first->second;
    }

    std::pair<float, float> Vertical(FontWeight weight, int px)
    {
        auto& table = vertical[weight];
        if (auto it = table.find(px); it != table.end()) return it->second;
        TTF_Font* font = Get(weight).At(px);
        auto v = std::make_pair(static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font)));
        table[px] = v;
        return v;
    }
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

float WeightMetrics::Advance(char32_t code, int px, bool bold)
{
    std::lock_guard lock(library.mutex);
    // Bold text in Regular is measured as Bold and shares the table with labels that are Bold
    // themselves.
    FontWeight w = bold ? Heavier(weight) : weight;
    auto& table = library.advances[w];
    auto key = GlyphKey(px, code, 0);
    if (auto it = table.find(key); it != table.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_Font* font = library.Get(w).At(px);
    // A character that cannot be measured gets width 0, and that answer is kept like any other.
    if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    table[key] = static_cast<float>(advance);
    return static_cast<float>(advance);
}

float WeightMetrics::Ascent(int px, bool bold)
{
    std::lock_guard lock(library.mutex);
    return library.Vertical(bold ? Heavier(weight) : weight, px).first;
}

float WeightMetrics::LineHeight(int px, bool bold)
{
    std::lock_guard lock(library.mutex);
    return library.Vertical(bold ? Heavier(weight) : weight, px).second;
}

bool WeightMetrics::HasGlyph(char32_t code, bool bold)
{
    std::lock_guard lock(library.mutex);
    // Whether a glyph exists does not depend on size, so the face is used at whatever size it has.
    return TTF_GlyphIsProvided32(library.Get(bold ? Heavier(weight) : weight).font, code) != 0;
}
} // namespace

std::string ResourcePath(FontWeight weight)
{
    switch (weight) {
    case FontWeight::Regular: return "Fonts/MPLUSRounded1c_400Regular";
    case FontWeight::Medium: return "Fonts/MPLUSRounded1c_500Medium";
    case FontWeight::Bold: return "Fonts/MPLUSRounded1c_700Bold";
    case FontWeight::ExtraBold: return "Fonts/MPLUSRounded1c_800ExtraBold";
    }
    // Reached only for a value outside the four listed weights.
    return "Fonts/MPLUSRounded1c_700Bold";
}

// Regular and Medium both go to Bold, Bold goes to ExtraBold, and ExtraBold stays as it is, being
// the heaviest.
FontWeight Heavier(FontWeight weight)
{
    switch (weight) {
    case FontWeight::Regular: return FontWeight::Bold;
    case FontWeight::Medium: return FontWeight::Bold;
    case FontWeight::Bold: return FontWeight::ExtraBold;
    case FontWeight::ExtraBold: return FontWeight::ExtraBold;
    }
    return weight;
}

// Zero or a negative scale brings back the default instead of being stored.
void SetPixelsPerUnit(float scale) { pixelsPerUnit = scale > 0 ? scale : DefaultPixelsPerUnit; }
float PixelsPerUnit() { return pixelsPerUnit; }

FontMetrics& Metrics(FontWeight weight)
{
    auto& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    library.Get(weight); // fails now, with the font's name, rather than while measuring
    auto& slot = library.metrics[weight];
    if (!slot) slot = std::make_unique<WeightMetrics>(library, weight);
    // The object is held by pointer, so the reference stays good while other weights are added,
    // until Reset.
    return *slot;
}

GlyphImage Glyph(TextureCache& cache, FontWeight weight, int px, char32_t code, Color color, int outline)
{
    auto& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    SDL_Color fg{byte(color.r), byte(color.g), byte(color.b), 255};
    // Colour is rendered into the glyph, so each colour has its own texture: (1, 0.5, 0) ends the
    // key in ff8000. Alpha is in neither the picture nor the key, so fading text reuses one
    // texture.
    auto key = fmt::format("glyph:{}:{}:{}:{:x}:{:02x}{:02x}{:02x}", static_cast<int>(weight), px, outline,
                           static_cast<std::uint32_t>(code), fg.r, fg.g, fg.b);
    auto& infos = library.glyphs[weight];
    auto infoKey = GlyphKey(px, code, outline);
    if (auto found = cache.Find(key)) {
        auto& info = infos[infoKey];
        return {found, info.offsetX, info.offsetY};
    }
    // These have nothing to draw, so the empty image is returned without opening a font.
    if (code == U' ' || code == U'\n') return {};
    TTF_Font* font = library.Get(weight, outline).At(px);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, code, fg);
    if (!surface) return {};
    // A glyph reaching left of the pen shifts the image by that much, plus the outline: minx -2
    // with outline 3 gives -5, while minx 4 gives -3.
    GlyphInfo info{static_cast<float>(std::min(0, minx) - outline), static_cast<float>(-outline)};
    infos[infoKey] = info;
    return {cache.FromSurface(key, surface), info.offsetX, info.offsetY};
}

void Reset()
{
    auto& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    // References handed out by Metrics end here and must be fetched again. ttfReady stays set, so
    // reloading a face does not start SDL_ttf a second time.
    library.metrics.clear();
    library.faces.clear();
    library.advances.clear();
    library.vertical.clear();
    library.glyphs.clear();
}

} // namespace Tamarind::Engine::Fonts
