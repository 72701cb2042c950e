#pragma once
// Private to render/: the blur behind popups, played by the renderer.
// It reads back what has been drawn so far, blurs it at a quarter of the
// size (a full-size blur costs several times more and looks the same once
// stretched back with a linear filter), draws it back, then the shade.

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Tamarind::Engine {

class BlurPass {
public:
    static constexpr int Downscale = 4;
    // Blur strength per pixel of box radius at quarter size.
    static constexpr float StrengthPerRadius = 8;
    static constexpr int BoxPasses = 3;

    BlurPass() = default;
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;
    ~BlurPass() { Reset(); }
    // Lets go of the texture (before its renderer goes).
    void Reset();
    // contentHash stands for what was drawn before the blur: when it and the
    // strength are as last time, the kept blurred picture is drawn again
    // without reading the frame back (a popup over a still board).
    void Play(SDL_Renderer* renderer, const DrawCommand& command, std::uint64_t contentHash);

private:
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    std::vector<std::uint32_t> full, half, small, scratch;
    std::uint64_t lastHash = 0;
    float lastStrength = -1;
    Color lastShade;
    int lastWidth = 0, lastHeight = 0;
};

// A hash of the commands before index end, for BlurPass::Play.
std::uint64_t HashCommands(const std::vector<DrawCommand>& commands, std::size_t end);

// Box blur of ARGB pixels in place, horizontal then vertical.
void BoxBlur(std::uint32_t* pixels, std::uint32_t* scratch, int width, int height, int radius);

} // namespace Tamarind::Engine
