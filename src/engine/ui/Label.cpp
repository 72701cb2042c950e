/*
 * Lays out a text, keeps the result, and draws it as one quad per glyph with optional outlines,
 * underlines and animation. Setters call Invalidate, and the next call that needs the layout
 * rebuilds it through Layout. Draw keeps a second level on top, the glyph images, which it remakes
 * when the layout, the texture generation or the opaque colours change. Layout works in screen
 * pixels with y down from the box's top, so results are divided by the pixels per unit and flipped
 * to reach node space. The preferred sizes are measured apart from this cache.
 */
#include "engine/ui/Label.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RichText.h"

#include <cmath>

namespace Tamarind::Engine {

namespace {
// Animated effects, in fractions of the font size and in seconds.
constexpr float WaveAmplitude = 0.12f;
// One wave takes about 1.05 seconds (2 Pi / 6), and with 0.6 radians a character it repeats about
// every 10 characters.
constexpr float WaveSpeed = 6.0f;        // radians a second
constexpr float WavePhasePerChar = 0.6f;
constexpr float FadeSpeed = 3.0f;
constexpr float FadePhasePerChar = 0.35f;
// Faded characters swing between this share of their alpha and all of it.
constexpr float FadeLowestAlpha = 0.25f;
constexpr float OffsetAmplitude = 0.06f;
constexpr float OffsetSpeed = 5.0f;
constexpr float OffsetPhasePerChar = 1.1f;
// Underline below the baseline and its thickness, as fractions of the size.
constexpr float UnderlineGap = 0.1f;
constexpr float UnderlineThickness = 0.06f;
} // namespace

// Holds two levels with separate checks: the layout, good for one box and scale, and the glyph
// images, good for one texture generation and set of colours.
struct LayoutCache {
    bool valid = false;
    bool failed = false; // the font is missing: nothing is drawn, it was logged
    RichText rich;
    TextLayoutResult layout;
    // The box in screen pixels and the scale it was laid out for.
    float boxWidth = -1, boxHeight = -1, pixelsPerUnit = 0;
    // Set to 0 to make Draw remake the glyph images.
    std::uint64_t generation = 0;
    Color fillColor, outlineColor; // the colours the glyph textures were made in
    // Both run parallel to layout.glyphs, by index; outlines stays empty when there is no outline.
    std::vector<Fonts::GlyphImage> fills, outlines;
    TextureHandle white;
};

Label::Label() : cache(std::make_unique<LayoutCache>()) {}
// Defaulted here because destroying the unique_ptr needs the full LayoutCache type, which the
// header just declares.
Label::~Label() = default;

// Drops both levels. A colour change doesn't come through here: the layout stays good, and Draw
// notices the new colour itself.
void Label::Invalidate()
{
    cache->valid = false;
    cache->generation = 0;
    MarkDirty();
}

void Label::SetText(std::string utf8)
{
    // Setting the same text again costs no new layout, so callers may do it each frame.
    if (utf8 == text) return;
    text = std::move(utf8);
    Invalidate();
}
void Label::SetRichText(bool on)
{
    if (on != richText) {
        richText = on;
        Invalidate();
    }
}
void Label::SetFontSize(float s)
{
    if (s != fontSize) {
        fontSize = s;
        Invalidate();
    }
}
void Label::SetWeight(FontWeight w)
{
    if (w != weight) {
        weight = w;
        Invalidate();
    }
}
void Label::SetAlignment(TextAlign a)
{
    if (a != alignment) {
        alignment = a;
        Invalidate();
    }
}
void Label::SetWrap(bool on)
{
    if (on != wrap) {
        wrap = on;
        Invalidate();
    }
}
void Label::SetOverflow(TextOverflow o)
{
    if (o != overflow) {
        overflow = o;
        Invalidate();
    }
}
void Label::SetLineSpacing(float f)
{
    if (f != lineSpacing) {
        lineSpacing = f;
        Invalidate();
    }
}
void Label::SetAutoSize(bool on, float lo, float hi)
{
    autoSize = on;
    // The limits may come in either order.
    minSize = std::min(lo, hi);
    maxSize = std::max(lo, hi);
    Invalidate();
}
void Label::SetOutline(Color c, float width)
{
    outlineColor = c;
    outlineWidth = width;
    Invalidate();
}

std::string Label::PlainText() const { return ParseRichText(text, richText).Plain(); }

// Const because queries such as IsClipped need it too; the cache is mutable for that reason. The
// reference stays good for the label's life, but its content changes at the next rebuild.
LayoutCache& Label::Layout() const
{
    auto& c = *cache;
    float ppu = Fonts::PixelsPerUnit();
    Vec2 size = GetNode().Rect().Size();
    float w = size.x * ppu, h = size.y * ppu;
    // Resizes of the node and changes of scale are caught by this comparison, as no setter reports
    // them.
    if (c.valid && w == c.boxWidth && h == c.boxHeight && ppu == c.pixelsPerUnit) return c;
    // Set before the attempt, so a missing font is remembered as well and not tried again until
    // the label, its box or the scale changes.
    c.valid = true;
    c.boxWidth = w;
    c.boxHeight = h;
    c.pixelsPerUnit = ppu;
    c.generation = 0;
    c.rich = ParseRichText(text, richText);
    // Cleared first, so a failure leaves no glyphs from the former text.
    c.layout = {};
    try {
        TextLayoutOptions o;
        o.width = w;
        o.height = h;
        // Auto-size starts at the largest size and may shrink to minPixelSize. A size of 48 at 1.5
        // pixels per unit gives 72.
        o.pixelSize = std::max(1, static_cast<int>(std::lround((autoSize ? maxSize : fontSize) * ppu)));
        o.minPixelSize = std::max(1, static_cast<int>(std::lround(minSize * ppu)));
        o.autoSize = autoSize;
        o.wrap = wrap;
        o.overflow = overflow;
        o.align = alignment;
        o.lineSpacing = lineSpacing;
        o.pixelsPerUnit = ppu;
        c.layout = LayoutText(c.rich, Fonts::Metrics(weight), o);
        c.failed = false;
    } catch (const AssetError& e) {
        // Logged on the first failure alone; a layout that succeeds arms the message again.
        if (!c.failed) Log::Error("Label \"{}\" cannot show its text: {}", GetNode().Name(), e.what());
        c.failed = true;
    }
    return c;
}

bool Label::IsClipped() const { return Layout().layout.clipped; }

float Label::ShownFontSize() const
{
    auto& c = Layout();
    return c.pixelsPerUnit > 0 ? c.layout.pixelSize / c.pixelsPerUnit : fontSize;
}

std::vector<Engine::Rect> Label::CharacterRects() const
{
    // One rect per glyph in the same order, which LinkAt relies on. With box.y 0, height 100 and 2
    // pixels per unit, a glyph with top 20 and height 40 starts at y 70 and is 20 high.
    auto& c = Layout();
    auto box = GetNode().Rect().LocalRect();
    std::vector<Engine::Rect> out;
    float ppu = c.pixelsPerUnit;
    for (auto& g : c.layout.glyphs)
        out.push_back(
            {box.x + g.x / ppu, box.y + box.height - (g.top + g.height) / ppu, g.advance / ppu, g.height / ppu});
    return out;
}

// Measures without the node's box, so layout can ask before the box has its size. With auto-size
// on it reports the size at the maximum font size; a missing font gives zero.
Vec2 Label::PreferredSize() const
{
    float ppu = Fonts::PixelsPerUnit();
    try {
        auto rich = ParseRichText(text, richText);
        int px = std::max(1, static_cast<int>(std::lround((autoSize ? maxSize : fontSize) * ppu)));
        return MeasureText(rich, Fonts::Metrics(weight), px, lineSpacing, ppu) / ppu;
    } catch (const AssetError&) {
        return {};
    }
}

float Label::PreferredHeight(float width) const
{
    float ppu = Fonts::PixelsPerUnit();
    try {
        auto rich = ParseRichText(text, richText);
        int px = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
        // The width goes in as pixels and the height comes back in canvas units.
        return MeasureText(rich, Fonts::Metrics(weight), px, lineSpacing, ppu, width * ppu).y / ppu;
    } catch (const AssetError&) {
        return 0;
    }
}

std::string Label::LinkAt(Vec2 localPoint) const
{
    auto& c = Layout();
    auto rects = CharacterRects();
    for (std::size_t i = 0; i < rects.size() && i < c.layout.glyphs.size(); ++i) {
        if (!rects[i].Contains(localPoint)) continue;
        // Glyphs point to a style and the style to a link; a negative index means no link, and the
        // search goes on.
        int link = c.rich.styles[static_cast<std::size_t>(c.layout.glyphs[i].style)].link;
        if (link >= 0) return c.rich.links[static_cast<std::size_t>(link)];
    }
    return {};
}

void Label::Draw(DrawList& list)
{
    auto& c = Layout();
    Color base = GetColor();
    if (c.failed || base.a <= 0 || c.layout.glyphs.empty()) return;
    auto* textures = list.Textures();
    float ppu = c.pixelsPerUnit;
    auto& glyphs = c.layout.glyphs;
    // A wanted outline is at least one pixel wide, however small the scale; 0 stands for none.
    int outlinePx =
        outlineColor.a > 0 && outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * ppu))) : 0;

    // A colour tag replaces the label's colour, but its alpha is still multiplied by the label's,
    // so tagged text fades along: 0.5 under 0.4 gives 0.2.
    auto styleColor = [&](const LaidGlyph& g) {
        auto& style = c.rich.styles[static_cast<std::size_t>(g.style)];
        Color color = style.hasColor ? style.color : base;
        if (style.hasColor) color.a *= base.a;
        return color;
    };
    // Compared without alpha, so fading a label doesn't remake its glyph images on each frame.
    Color opaqueBase = base.WithAlpha(1), opaqueOutline = outlineColor.WithAlpha(1);
    if (textures && (c.generation != textures->Generation() || c.fillColor != opaqueBase ||
                     (outlinePx > 0 && c.outlineColor != opaqueOutline) || (outlinePx > 0) != !c.outlines.empty())) {
        // Both lists are remade together to keep their indices in step with the glyphs.
        c.fills.clear();
        c.outlines.clear();
        for (auto& g : glyphs) {
            bool bold = c.rich.styles[static_cast<std::size_t>(g.style)].bold;
            FontWeight w = bold ? Fonts::Heavier(weight) : weight;
            c.fills.push_back(Fonts::Glyph(*textures, w, g.pixelSize, g.code, styleColor(g)));
            if (outlinePx > 0)
                c.outlines.push_back(Fonts::Glyph(*textures, w, g.pixelSize, g.code, outlineColor, outlinePx));
        }
        c.white = textures->White();
        c.generation = textures->Generation();
        c.fillColor = opaqueBase;
        c.outlineColor = opaqueOutline;
    }

    auto box = GetNode().Rect().LocalRect();
    float time = static_cast<float>(list.Time());
    bool animated = false;
    // Gives the quad of one glyph with its effects added. It also changes color for the fade and
    // sets animated, so color must be passed on to the list after this call.
    auto place = [&](const LaidGlyph& g, const Fonts::GlyphImage& image, std::size_t index, Color& color) {
        auto& style = c.rich.styles[static_cast<std::size_t>(g.style)];
        float dx = 0, dy = 0;
        // The index shifts each character's phase, which makes the effect run along the text.
        float phase = static_cast<float>(index);
        if (style.wave) dy += std::sin(time * WaveSpeed + phase * WavePhasePerChar) * WaveAmplitude * g.pixelSize;
        if (style.offset)
            dx += std::sin(time * OffsetSpeed + phase * OffsetPhasePerChar) * OffsetAmplitude * g.pixelSize;
        if (style.fade) {
            // Brings the sine to 0..1, so the alpha factor goes from 0.25 to 1. The phase is
            // subtracted, so the fade travels towards later characters.
            float wave = 0.5f + 0.5f * std::sin(time * FadeSpeed - phase * FadePhasePerChar);
            color.a *= FadeLowestAlpha + (1 - FadeLowestAlpha) * wave;
        }
        animated = animated || style.Animated();
        // The image's own pixels divided by the scale, so a texture pixel covers one screen pixel.
        float w = image.texture.width / ppu, h = image.texture.height / ppu;
        float x = box.x + (g.x + image.offsetX + dx) / ppu;
        float top = box.y + box.height - (g.top + image.offsetY + dy) / ppu;
        return Engine::Rect{x, top - h, w, h};
    };
    // The outlines all go in before the first fill, so no outline covers a neighbouring letter.
    if (outlinePx > 0 && textures) {
        for (std::size_t i = 0; i < glyphs.size() && i < c.outlines.size(); ++i) {
            if (!c.outlines[i].texture) continue;
            // The colour is in the texture; only the alpha tints.
            Color color = Color::White().WithAlpha(outlineColor.a * base.a);
            auto rect = place(glyphs[i], c.outlines[i], i, color);
            list.AddRect(c.outlines[i].texture, color, rect);
        }
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Fonts::GlyphImage image;
        if (textures) {
            if (i >= c.fills.size() || !c.fills[i].texture) continue;
            image = c.fills[i];
        } else {
            // Listing only: a glyph-sized quad so the list still shows the text's place.
            if (glyphs[i].code == U' ') continue;
            image.texture = {0, static_cast<int>(glyphs[i].advance), static_cast<int>(glyphs[i].height)};
        }
        Color color = styleColor(glyphs[i]);
        // The texture already has the colour; tinting with it again would darken the text.
        if (textures) color = Color::White().WithAlpha(color.a);
        auto rect = place(glyphs[i], image, i, color);
        list.AddRect(textures ? image.texture : TextureHandle{}, color, rect);
    }
    // Underlines, one bar per run of underlined glyphs on a line.
    for (std::size_t i = 0; i < glyphs.size();) {
        auto& style = c.rich.styles[static_cast<std::size_t>(glyphs[i].style)];
        if (!style.underline) {
            ++i;
            continue;
        }
        std::size_t j = i;
        // The run ends at a line break or at a glyph without underline. Its bar takes colour and
        // size from the first glyph.
        while (j + 1 < glyphs.size() && glyphs[j + 1].line == glyphs[i].line &&
               c.rich.styles[static_cast<std::size_t>(glyphs[j + 1].style)].underline)
            ++j;
        auto& first = glyphs[i];
        auto& last = glyphs[j];
        auto& line = c.layout.lines[static_cast<std::size_t>(first.line)];
        float px = static_cast<float>(first.pixelSize);
        // Both values grow with the font: at 50 pixels the bar starts 5 below the baseline and is
        // 3 thick.
        float y = line.top + line.baseline + px * UnderlineGap;
        // At least one pixel, so small text keeps its underline.
        float thickness = std::max(1.0f, px * UnderlineThickness);
        Engine::Rect bar{box.x + first.x / ppu, box.y + box.height - (y + thickness) / ppu,
                         (last.x + last.advance - first.x) / ppu, thickness / ppu};
        list.AddRect(c.white, styleColor(first), bar);
        i = j + 1;
    }
    // Animated text keeps the frames coming.
    if (animated) GetScene().MarkDirty();
}

// Lets go of the glyph images at once instead of waiting for the destructor.
void Label::OnDestroyed()
{
    cache->fills.clear();
    cache->outlines.clear();
}

} // namespace Tamarind::Engine
