/*
 * Lays out and draws labels with the game's fonts, then checks their character rects, sizes, links
 * and draw commands. Tests that need glyphs call RequireFonts first, which links the TTF files
 * into the scratch root. Fonts is state shared by the whole process, so the fixture resets it on
 * both sides of every test.
 */
#include "RenderFixture.h"

#include "engine/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"

using namespace Tamarind::Engine;
using namespace Tamarind::Engine::Testing;

namespace {

class LabelTest : public RenderFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it sets the asset root and makes the scene that Make adds to.
        RenderFixture::SetUp();
        Fonts::Reset();
        // Layout depends on the pixel density, and the tests that only measure make no renderer,
        // so it is given here. A size of 60 is 30 pixels.
        Fonts::SetPixelsPerUnit(0.5f);
    }
    void TearDown() override
    {
        Fonts::Reset();
        RenderFixture::TearDown();
    }
    Label& Make(const std::string& text, Vec2 size)
    {
        auto& n = scene->Root().AddChild("label");
        n.Rect().Place({0.5f, 0.5f}, size);
        auto& label = n.AddComponent<Label>();
        label.SetFontSize(60);
        label.SetText(text);
        return label;
    }
};

TEST_F(LabelTest, LaysOutWithTheGameFont)
{
    // A failed ASSERT inside RequireFonts returns only from that method; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(RequireFonts());
    auto& label = Make("Ələ <b>Чудово</b> Συγχαρητήρια", {1000, 200});
    EXPECT_EQ(label.PlainText(), "Ələ Чудово Συγχαρητήρια");
    auto rects = label.CharacterRects();
    // Characters, not bytes, with spaces counted and tags left out: 3 + 1 + 6 + 1 + 12.
    ASSERT_EQ(rects.size(), 23u);
    // Left to right on one line, each letter with a width, all inside the box.
    for (std::size_t i = 1; i < rects.size(); ++i) {
        EXPECT_GT(rects[i].x, rects[i - 1].x) << i;
        EXPECT_FLOAT_EQ(rects[i].y, rects[0].y) << i;
    }
    for (auto& r : rects) {
        EXPECT_GT(r.width, 0);
        // Rects are measured from the centre of the box, so 1000 units run from -500 to 500.
        EXPECT_GE(r.x, -500);
        EXPECT_LE(r.x + r.width, 500);
    }
    EXPECT_FALSE(label.IsClipped());
    auto preferred = label.PreferredSize();
    EXPECT_GT(preferred.x, 400);
    EXPECT_LT(preferred.x, 1000);
    EXPECT_NEAR(preferred.y, rects[0].height, 1);
}

TEST_F(LabelTest, ClippedAutoSizeAndLinks)
{
    ASSERT_NO_FATAL_FAILURE(RequireFonts());
    auto& label = Make("A sentence far too long for the narrow box it has been given here", {300, 80});
    label.SetOverflow(TextOverflow::Ellipsis);
    EXPECT_TRUE(label.IsClipped());
    auto rects = label.CharacterRects();
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(rects.back().x + rects.back().width, 150.5f); // the ellipsis stays in the box

    // This font's line is about 1.4 of its size: 42 px of the box's 40.
    label.SetText("Fits");
    // The word is short enough; it is the height alone that clips it.
    EXPECT_TRUE(label.IsClipped());
    // 90 units are 45 pixels, enough for the line's 42.
    label.GetNode().Rect().SetSizeDelta({300, 90});
    EXPECT_FALSE(label.IsClipped());

    label.SetText("Shrinks to fit");
    label.SetWrap(false);
    label.SetAutoSize(true, 10, 80);
    EXPECT_FALSE(label.IsClipped());
    // At 80 a line would be about 112 units high, more than the box's 90, so a smaller size has to
    // be picked.
    EXPECT_LT(label.ShownFontSize(), 80);
    EXPECT_GE(label.ShownFontSize(), 10);

    label.SetAutoSize(false);
    label.SetText("Go <link=\"shop\">shop</link>");
    label.SetFontSize(40);
    auto r = label.CharacterRects();
    // "Go " is three characters and "shop" four, so index 4 is the "h" inside the link and index 0
    // lies outside it.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(label.LinkAt(r[4].Center()), "shop");
    EXPECT_EQ(label.LinkAt(r[0].Center()), "");
}

TEST_F(LabelTest, DrawsGlyphTexturesAndUnderline)
{
    ASSERT_NO_FATAL_FAILURE(RequireFonts());
    auto& r = Headless(540, 960);
    auto& label = Make("<u>ab</u> c", {600, 200});
    label.SetOutline(Color::Black(), 4);
    r.Draw(*scene);
    int glyphs = 0, plain = 0;
    for (auto& c : r.LastFrame().Commands()) {
        ASSERT_TRUE(c.texture);
        // The underline is a stretched texture one pixel wide, which tells it from the glyphs. The
        // space adds no command.
        if (c.texture.width > 1) ++glyphs;
        else ++plain;
    }
    EXPECT_EQ(glyphs, 6); // three letters, each with its outline
    EXPECT_EQ(plain, 1);  // one underline under "ab"
}

TEST_F(LabelTest, AnimatedTextKeepsTheSceneDirty)
{
    ASSERT_NO_FATAL_FAILURE(RequireFonts());
    auto& r = Headless(270, 480);
    Make("{fade}Tap{/fade}", {600, 200});
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    // Nothing was changed or stepped since the first draw, so it is the fade that asks for another
    // frame.
    EXPECT_TRUE(r.DrawIfDirty(*scene));
}

TEST_F(LabelTest, MissingFontIsAClearError)
{
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // RequireFonts is left out on purpose: the scratch root holds no font.
    auto& label = Make("Hello", {400, 100});
    EXPECT_TRUE(label.CharacterRects().empty());
    auto& r = Headless(100, 100);
    r.Draw(*scene);
    EXPECT_TRUE(r.LastFrame().Commands().empty());
    // Removed before the ASSERT, which may return early, because the listener refers to the local
    // errors.
    Log::RemoveListener(id);
    // Both measuring and drawing needed the font, yet it is reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Fonts/MPLUSRounded1c_700Bold"), std::string::npos) << errors[0];
}

} // namespace

namespace {

// Glyph textures are dropped like any other when the cache is over its
// budget; a label that kept their handles must ask again, not draw holes.
TEST_F(LabelTest, GlyphsComeBackAfterTheCacheDroppedThem)
{
    ASSERT_NO_FATAL_FAILURE(RequireFonts());
    auto& r = Headless(270, 480);
    // With no budget, a texture that a frame does not use can be dropped.
    r.Textures().SetBudgetBytes(0);
    auto& label = Make("abc", {600, 200});
    auto drawnGlyphs = [&] {
        r.Draw(*scene);
        int n = 0;
        // A handle whose texture was dropped has no native texture, so a stale one lowers the
        // count.
        for (auto& c : r.LastFrame().Commands()) n += c.texture && r.Textures().Native(c.texture) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(drawnGlyphs(), 3);
    label.GetNode().SetActive(false);
    EXPECT_EQ(drawnGlyphs(), 0);
    EXPECT_EQ(drawnGlyphs(), 0); // unused for a frame: dropped
    label.GetNode().SetActive(true);
    EXPECT_EQ(drawnGlyphs(), 3);
}

} // namespace
