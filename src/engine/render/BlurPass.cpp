/*
 * Blurs and shades what the renderer has drawn so far. Play reads the frame back, shrinks it, runs
 * BoxBlur over the small copy, mixes the shade in and stretches the result over the output as a
 * texture. The texture is kept together with the inputs it was made from, and HashCommands
 * supplies the one that stands for the frame's content, so an unchanged frame skips straight to
 * the final copy.
 */
#include "engine/render/BlurPass.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Tamarind::Engine {

namespace {
// One box pass along a line of n pixels with the given stride. The line is
// first spread into channels with its end pixels repeated, so the sliding
// sum runs without bounds checks.
void BoxLine(const std::uint32_t* in, std::uint32_t* out, int n, int stride, int radius, std::vector<int>& padded)
{
    // The extra 1 is for the last step of the sliding loop, which still reads an entering pixel.
    // With n = 4 and radius = 1 the window is 3 and the last read is index 3 + 3 = 6, the final
    // one of 7.
    int total = n + 2 * radius + 1;
    padded.resize(static_cast<std::size_t>(total) * 4);
    for (int i = 0; i < total; ++i) {
        std::uint32_t p = in[std::clamp(i - radius, 0, n - 1) * stride];
        int* d = padded.data() + i * 4;
        d[0] = p & 0xff;
        d[1] = (p >> 8) & 0xff;
        d[2] = (p >> 16) & 0xff;
        d[3] = p >> 24;
    }
    int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    for (int i = 0; i < window; ++i)
        for (int c = 0; c < 4; ++c) sum[c] += padded[static_cast<std::size_t>(i * 4 + c)];
    // Division by the window as a multiply and shift.
    // Division by the window as a multiply and shift, rounded, so repeated
    // passes do not darken the picture.
    const int scale = ((1 << 16) + window / 2) / window;
    // The cap stops a scale that was rounded up from pushing a wide window's result past 255 and
    // into the next channel.
    auto average = [scale](int v) { return std::min(255u, static_cast<std::uint32_t>((v * scale + (1 << 15)) >> 16)); };
    for (int i = 0; i < n; ++i) {
        out[i * stride] = average(sum[0]) | average(sum[1]) << 8 | average(sum[2]) << 16 | average(sum[3]) << 24;
        const int* leaving = padded.data() + i * 4;
        const int* entering = padded.data() + (i + window) * 4;
        // Moves the window one pixel on by adding one and dropping one, so the cost per pixel does
        // not depend on the radius.
        for (int c = 0; c < 4; ++c) sum[c] += entering[c] - leaving[c];
    }
}
} // namespace

void BoxBlur(std::uint32_t* pixels, std::uint32_t* scratch, int width, int height, int radius)
{
    if (radius <= 0 || width <= 0 || height <= 0) return;
    std::vector<int> padded;
    // Rows go into scratch and columns come back, so the result ends in pixels. scratch needs room
    // for width * height pixels; padded is shared to avoid an allocation per line.
    for (int y = 0; y < height; ++y) BoxLine(pixels + y * width, scratch + y * width, width, 1, radius, padded);
    for (int x = 0; x < width; ++x) BoxLine(scratch + x, pixels + x, height, width, radius, padded);
}

void BlurPass::Reset()
{
    if (texture) SDL_DestroyTexture(texture);
    // A null texture also makes Play treat its kept picture as out of date, so the next blur is
    // built anew.
    texture = nullptr;
    textureWidth = textureHeight = 0;
}

std::uint64_t HashCommands(const std::vector<DrawCommand>& commands, std::size_t end)
{
    // FNV-1a over the fields that change what is drawn.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, std::size_t size) {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    for (std::size_t i = 0; i < end && i < commands.size(); ++i) {
        auto& c = commands[i];
        mix(&c.kind, sizeof c.kind);
        mix(&c.texture.id, sizeof c.texture.id);
        mix(&c.color, sizeof c.color);
        mix(&c.destination, sizeof c.destination);
        mix(&c.source, sizeof c.source);
        mix(&c.angle, sizeof c.angle);
        // The flag is mixed in even without a clip, so gaining or losing one changes the hash; the
        // rectangle is read only when it exists.
        bool clipped = c.clip.has_value();
        mix(&clipped, sizeof clipped);
        if (clipped) mix(&*c.clip, sizeof *c.clip);
        if (!c.vertices.empty()) mix(c.vertices.data(), c.vertices.size() * sizeof(Vertex));
        mix(&c.blurStrength, sizeof c.blurStrength);
    }
    return h;
}

void BlurPass::Play(SDL_Renderer* renderer, const DrawCommand& command, std::uint64_t contentHash)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return;
    // Strength 20 gives 2.5, rounded to radius 3; strength 3 gives 0.375, rounded to 0, which
    // leaves only the flat shade at the end.
    int radius = static_cast<int>(std::lround(command.blurStrength / StrengthPerRadius));
    auto& shade = command.color;
    // The shade counts as an input because it is baked into the kept picture, and the output size
    // because it sets the size of that picture.
    bool same = texture && contentHash == lastHash && command.blurStrength == lastStrength && shade == lastShade &&
                w == lastWidth && h == lastHeight;
    if (radius > 0 && !same) {
        int sw = std::max(1, w / Downscale), sh = std::max(1, h / Downscale);
        full.resize(static_cast<std::size_t>(w) * h);
        SDL_RenderSetClipRect(renderer, nullptr);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, full.data(), w * 4) != 0) {
            Log::Error("Blur cannot read the frame: {}", SDL_GetError());
            // Leaving before the last values are stored means the next call with the same inputs
            // tries again.
            return;
        }
        // Down to a quarter in two halvings: each linear halving averages 2 x 2 pixels.
        half.resize(static_cast<std::size_t>(std::max(1, w / 2)) * std::max(1, h / 2));
        small.resize(static_cast<std::size_t>(sw) * sh);
        scratch.resize(small.size());
        // These surfaces only wrap the vectors' memory: the vectors must not be resized while they
        // exist, and freeing the surfaces leaves the pixels in place.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(full.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* mid = SDL_CreateRGBSurfaceWithFormatFrom(half.data(), std::max(1, w / 2), std::max(1, h / 2), 32,
                                                              std::max(1, w / 2) * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to =
            SDL_CreateRGBSurfaceWithFormatFrom(small.data(), sw, sh, 32, sw * 4, SDL_PIXELFORMAT_ARGB8888);
        bool ok = from && mid && to && SDL_SoftStretchLinear(from, nullptr, mid, nullptr) == 0 &&
                  SDL_SoftStretchLinear(mid, nullptr, to, nullptr) == 0;
        SDL_FreeSurface(from);
        SDL_FreeSurface(mid);
        SDL_FreeSurface(to);
        if (!ok) {
            Log::Error("Blur cannot scale the frame: {}", SDL_GetError());
            return;
        }
        // Repeated box blurs come close to a Gaussian, without the square look of a single one.
        for (int i = 0; i < BoxPasses; ++i) BoxBlur(small.data(), scratch.data(), sw, sh, radius);
        // The shade goes into the small picture: one opaque copy then covers
        // the screen, where a separate full-screen blend would cost as much again.
        float a = Clamp01(shade.a);
        // The picture's share in 256ths. At alpha 0.5 it is 128, so a red of 200 becomes 100, and
        // a full red shade adds 128 to make 228. With shade channels in 0..1 the sum stays within
        // 255 and nothing carries into the neighbouring channel.
        int keep = static_cast<int>(std::lround((1 - a) * 256));
        std::uint32_t add = (static_cast<std::uint32_t>(std::lround(shade.r * a * 255)) << 16) |
                            (static_cast<std::uint32_t>(std::lround(shade.g * a * 255)) << 8) |
                            static_cast<std::uint32_t>(std::lround(shade.b * a * 255));
        for (auto& p : small) {
            // Red and blue share one multiplication: the empty byte above each takes the product's
            // extra bits, and the mask drops what the shift leaves behind.
            std::uint32_t rb = ((p & 0xff00ffu) * static_cast<std::uint32_t>(keep) >> 8) & 0xff00ffu;
            std::uint32_t g = ((p & 0x00ff00u) * static_cast<std::uint32_t>(keep) >> 8) & 0x00ff00u;
            p = 0xff000000u | ((rb | g) + add);
        }
        // The texture is reused while the small size stays the same. If creation fails it stays
        // null, and the next call does the work again.
        if (!texture || textureWidth != sw || textureHeight != sh) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sw, sh);
            textureWidth = sw;
            textureHeight = sh;
            if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        if (texture) SDL_UpdateTexture(texture, nullptr, small.data(), sw * 4);
        lastHash = contentHash;
        lastStrength = command.blurStrength;
        lastShade = shade;
        lastWidth = w;
        lastHeight = h;
    }
    if (radius > 0) {
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        }
        // The shade is already in the picture, so going on to the fill below would apply it twice.
        return;
    }
    auto& c = command.color;
    if (c.a > 0) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                               static_cast<Uint8>(c.b * 255), static_cast<Uint8>(Clamp01(c.a) * 255));
        SDL_RenderFillRect(renderer, nullptr);
    }
}

} // namespace Tamarind::Engine
