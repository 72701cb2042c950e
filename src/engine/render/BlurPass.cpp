#include "engine/render/BlurPass.h"

#include "engine/Log.h"

#include <cmath>

namespace Tamarind::Engine {

namespace {
// One box pass along a line of n pixels with the given stride.
void BoxLine(const std::uint32_t* in, std::uint32_t* out, int n, int stride, int radius)
{
    int sum[4] = {0, 0, 0, 0};
    auto channel = [](std::uint32_t p, int c) { return static_cast<int>((p >> (c * 8)) & 0xff); };
    auto at = [&](int i) { return in[std::clamp(i, 0, n - 1) * stride]; };
    for (int i = -radius; i <= radius; ++i)
        for (int c = 0; c < 4; ++c) sum[c] += channel(at(i), c);
    int window = 2 * radius + 1;
    for (int i = 0; i < n; ++i) {
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c) p |= static_cast<std::uint32_t>(sum[c] / window) << (c * 8);
        out[i * stride] = p;
        std::uint32_t leaving = at(i - radius), entering = at(i + radius + 1);
        for (int c = 0; c < 4; ++c) sum[c] += channel(entering, c) - channel(leaving, c);
    }
}
} // namespace

void BoxBlur(std::uint32_t* pixels, std::uint32_t* scratch, int width, int height, int radius)
{
    if (radius <= 0 || width <= 0 || height <= 0) return;
    for (int y = 0; y < height; ++y) BoxLine(pixels + y * width, scratch + y * width, width, 1, radius);
    for (int x = 0; x < width; ++x) BoxLine(scratch + x, pixels + x, height, width, radius);
}

void BlurPass::Reset()
{
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    textureWidth = textureHeight = 0;
}

void BlurPass::Play(SDL_Renderer* renderer, const DrawCommand& command)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return;
    int radius = static_cast<int>(std::lround(command.blurStrength / StrengthPerRadius));
    if (radius > 0) {
        int sw = std::max(1, w / Downscale), sh = std::max(1, h / Downscale);
        full.resize(static_cast<std::size_t>(w) * h);
        SDL_RenderSetClipRect(renderer, nullptr);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, full.data(), w * 4) != 0) {
            Log::Error("Blur cannot read the frame: {}", SDL_GetError());
            return;
        }
        // Average each Downscale x Downscale block into one pixel.
        small.assign(static_cast<std::size_t>(sw) * sh, 0);
        scratch.resize(small.size());
        for (int y = 0; y < sh; ++y) {
            for (int x = 0; x < sw; ++x) {
                int sum[4] = {0, 0, 0, 0}, n = 0;
                for (int dy = 0; dy < Downscale && y * Downscale + dy < h; ++dy)
                    for (int dx = 0; dx < Downscale && x * Downscale + dx < w; ++dx, ++n) {
                        std::uint32_t p = full[(y * Downscale + dy) * w + x * Downscale + dx];
                        for (int c = 0; c < 4; ++c) sum[c] += (p >> (c * 8)) & 0xff;
                    }
                std::uint32_t out = 0;
                for (int c = 0; c < 4; ++c) out |= static_cast<std::uint32_t>(sum[c] / std::max(1, n)) << (c * 8);
                small[y * sw + x] = out | 0xff000000u;
            }
        }
        for (int i = 0; i < BoxPasses; ++i) BoxBlur(small.data(), scratch.data(), sw, sh, radius);
        if (!texture || textureWidth != sw || textureHeight != sh) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sw, sh);
            textureWidth = sw;
            textureHeight = sh;
            if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, small.data(), sw * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        }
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
