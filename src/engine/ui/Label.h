#pragma once
// Label: a text in the node's rectangle, with optional rich text.
//
// Rich text tags: <color=#rrggbb[aa]>, <size=N> (canvas units or N%), <b>,
// <u>, <link="id"> (OnLinkClicked(id) on a tap), and the animated effects
// <wave>, {fade} and {offset}. Texts from other players or the cloud are set
// with rich text off, so they are never read as markup.
// Auto-size shrinks the font between a minimum and the maximum until the
// text fits; otherwise overflow is cut with an ellipsis when asked.

#include "engine/Signal.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class FontWeight { Regular, Medium, Bold, ExtraBold };
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct LayoutCache; // ui/Label.cpp

class Label : public Graphic {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    void SetText(std::string utf8);
    // The text as shown, tags removed.
    std::string PlainText() const;
    bool RichText() const { return richText; }
    void SetRichText(bool on);

    float FontSize() const { return fontSize; }
    void SetFontSize(float canvasUnits);
    FontWeight Weight() const { return weight; }
    void SetWeight(FontWeight w);
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign a);
    bool Wrap() const { return wrap; }
    void SetWrap(bool on);
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow o);
    void SetAutoSize(bool on, float minSize = 18, float maxSize = 72);
    bool AutoSize() const { return autoSize; }
    float AutoSizeMin() const { return minSize; }
    float AutoSizeMax() const { return maxSize; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float factor);
    Color OutlineColor() const { return outlineColor; }
    void SetOutline(Color c, float width);

    // Whether the last layout had to cut or shrink past the minimum.
    bool IsClipped() const;
    // The font size the last layout used (auto-size).
    float ShownFontSize() const;
    // Rectangle of each shown character (canvas units, node space).
    std::vector<Engine::Rect> CharacterRects() const;
    Vec2 PreferredSize() const override;
    // Preferred height when wrapped at the given width.
    float PreferredHeight(float width) const;

    Signal<const std::string&> OnLinkClicked;
    // Id of the link at a node-space point, or empty.
    std::string LinkAt(Vec2 localPoint) const;

    void Draw(DrawList& list) override;
    void OnDestroyed() override;

private:
    void Invalidate();
    LayoutCache& Layout() const;
    std::string text;
    bool richText = true;
    float fontSize = 48;
    FontWeight weight = FontWeight::Bold;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Ellipsis;
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    float lineSpacing = 1;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    mutable std::unique_ptr<LayoutCache> cache;
};

} // namespace Tamarind::Engine
