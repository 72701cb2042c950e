/*
 * Draws the stress scene's pictures to PNG files, builds a tree of image and label nodes that use
 * them, and alters that tree once per frame. WritePictures has to run before anything draws the
 * sprites, and the scene's canvas size must be set before the constructor, which derives the tile
 * grid from it. The constructor keeps plain pointers to the tiles and the header, and Change works
 * through these, so the object is usable only while the scene and its nodes live.
 */
#include "StressScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <cmath>

namespace Tamarind::Bench {
using namespace Engine;

namespace {
// A rounded square: opaque inside, transparent corners.
void WriteTile(const std::filesystem::path& file, int size, int radius, std::uint32_t rgb)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // dx and dy measure how far a pixel lies beyond the nearest corner centre, and are 0
            // between the centres. With size 128 and radius 24, x = 0 and x = 127 give 24 and x =
            // 64 gives 0. Pixel (0, 0) then has 576 + 576 > 576 and is transparent, while (0, 64)
            // is opaque. Radius 0 makes the whole square opaque.
            int dx = std::max({radius - x, x - (size - 1 - radius), 0});
            int dy = std::max({radius - y, y - (size - 1 - radius), 0});
            bool inside = dx * dx + dy * dy <= radius * radius;
            // Rows are stepped by pitch because SDL may pad them. RGBA32 means the byte order R,
            // G, B, A on any machine.
            auto* px = p + y * s->pitch + x * 4;
            px[0] = (rgb >> 16) & 0xff;
            px[1] = (rgb >> 8) & 0xff;
            px[2] = rgb & 0xff;
            px[3] = inside ? 255 : 0;
        }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

constexpr std::size_t SelectionLength = 8;
constexpr char32_t Letters[] = U"TAMRINDƏŞİĞÅÑßŁЄЇЖЯЩΩΣΔΨΞWOP";
} // namespace

void StressScene::WritePictures(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "Bench");
    WriteTile(root / "Bench/tile.png", 128, 24, 0xfff6e6);
    WriteTile(root / "Bench/shadow.png", 128, 24, 0x000000);
    WriteTile(root / "Bench/back.png", 64, 0, 0x5a7fb8);
}

StressScene::StressScene(Scene& s, bool tintAll) : scene(s), tintAll(tintAll)
{
    auto& back = scene.Root().AddChild("back");
    back.Rect().Stretch();
    back.AddComponent<Image>().SetSprite("Bench/back");
    auto& board = scene.Root().AddChild("board");
    board.Rect().Stretch(40);
    // The 80 is the board's margin of 40 on both sides. A canvas 1080 wide gives w = 100 and tiles
    // 92 wide, leaving a gap between them.
    float w = (scene.CanvasSize().x - 80) / static_cast<float>(Columns),
          h = (scene.CanvasSize().y - 440) / static_cast<float>(Rows);
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Columns; ++col) {
            auto& tile = board.AddChild(fmt::format("tile{}_{}", row, col));
            tile.Rect().Place({0, 1}, {w * 0.92f, h * 0.92f}, {w * (col + 0.5f), -h * (row + 0.5f)});
            auto& image = tile.AddComponent<Image>();
            image.SetSprite("Bench/tile");
            image.SetShadow("Bench/shadow", {0, -8}, Color::White().WithAlpha(0.3f));
            // The letter must stay the tile's first child: Change reaches it through Child(0).
            auto& letter = tile.AddChild("letter");
            letter.Rect().Stretch();
            auto& label = letter.AddComponent<Label>();
            label.SetFontSize(h * 0.5f);
            label.SetColor(Color::Rgb(0x3b2a20));
            // Row by row, so the index is row * 10 + col; the running selection in Change follows
            // this order.
            tiles.push_back(&tile);
        }
    auto& top = scene.Root().AddChild("header");
    top.Rect().Place({0.5f, 1}, {1000, 160}, {0, -100});
    auto& title = top.AddComponent<Label>();
    title.SetFontSize(90);
    header = &top;
}

void StressScene::Change()
{
    ++frame;
    // Both ends are inclusive, and the array ends with a zero, so the last letter is at size - 2.
    std::uniform_int_distribution<int> letter(0, static_cast<int>(std::size(Letters)) - 2);
    std::uniform_real_distribution<float> unit(0, 1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* tile = tiles[i];
        auto* image = tile->GetComponent<Image>();
        // A selection of eight tiles runs along the board, as a dragged word does.
        bool selected = (i + frame) % tiles.size() < SelectionLength;
        // The selection wraps and moves back one tile a frame: of 200 tiles, frame 1 selects 199
        // and 0 to 6, frame 2 selects 198, 199 and 0 to 5. Tinting all draws two extra random
        // numbers per tile, so the letters differ between the modes despite the fixed seed.
        if (tintAll) image->SetColor(Color{1, 0.85f + 0.15f * unit(random), 0.8f + 0.2f * unit(random), 1});
        else image->SetColor(selected ? Color::Rgb(0xffb347) : Color::White());
        // One tile in eight leans, as a tile does while it is dragged or falls.
        tile->Rect().SetLocalRotationZ(i % 8 == 0 ? 10 * std::sin(frame * 0.1f + i) : 0);
        char32_t c[2] = {Letters[letter(random)], 0};
        tile->Child(0)->GetComponent<Label>()->SetText(EncodeUtf8(c));
    }
    header->GetComponent<Label>()->SetText(fmt::format("Level {} · {}", frame % 2000, frame * 7 % 100000));
}

int StressScene::NodeCount() const { return static_cast<int>(tiles.size()) * 2 + 3; }

} // namespace Tamarind::Bench
