#pragma once
// Shared by the drawing tests: a scratch resource folder with pictures made
// on the spot, the game's fonts linked into it, and a headless renderer.

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Tamarind::Engine::Testing {

namespace fs = std::filesystem;

inline fs::path ScratchFolder(const std::string& name)
{
    auto dir = fs::temp_directory_path() / fmt::format("tamarind-{}-{}", name, ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Writes a picture of one colour with an optional transparent border.
inline void WritePicture(const fs::path& file, int w, int h, std::uint32_t rgba, int transparentBorder = 0)
{
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool clear = x < transparentBorder || y < transparentBorder || x >= w - transparentBorder ||
                         y >= h - transparentBorder;
            std::uint8_t* px = p + y * s->pitch + x * 4;
            px[0] = (rgba >> 24) & 0xff;
            px[1] = (rgba >> 16) & 0xff;
            px[2] = (rgba >> 8) & 0xff;
            px[3] = clear ? 0 : rgba & 0xff;
            if (clear) px[0] = px[1] = px[2] = 0;
        }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// Where the game's TTF files are: TAMARIND_TEST_FONT_DIR from the
// environment, else the build's resources. Searched recursively.
inline fs::path FontSource()
{
    if (const char* env = std::getenv("TAMARIND_TEST_FONT_DIR")) return env;
    return TAMARIND_TEST_FONT_DIR;
}

// Links every TTF found under the font source into root/Fonts; false when none.
inline bool LinkFonts(const fs::path& root)
{
    std::error_code ec;
    fs::create_directories(root / "Fonts");
    int found = 0;
    for (auto& entry : fs::recursive_directory_iterator(FontSource(), ec)) {
        if (entry.path().extension() != ".ttf") continue;
        fs::create_symlink(entry.path(), root / "Fonts" / entry.path().filename(), ec);
        ++found;
    }
    return found > 0;
}

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        previousRoot = Assets::Root();
        Assets::SetRoot(root);
        scene = std::make_unique<Scene>(clock);
        scene->SetCanvasSize({1125, 2000});
    }
    void TearDown() override
    {
        renderer.reset();
        scene.reset();
        Assets::SetRoot(previousRoot);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    Renderer& Headless(int w = 540, int h = 960)
    {
        renderer = Renderer::CreateHeadless(w, h);
        return *renderer;
    }
    void RequireFonts()
    {
        ASSERT_TRUE(LinkFonts(root)) << "The game's fonts were not found under " << FontSource()
                                     << "; set TAMARIND_TEST_FONT_DIR to a folder holding the TTF files";
    }

    fs::path root, previousRoot;
    VirtualClock clock{WallTime{}};
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Renderer> renderer;
};

} // namespace Tamarind::Engine::Testing
