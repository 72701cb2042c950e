/*
 * Builds one row for a word, a sliced background with a label and a star marker, and fills it in.
 * Create makes the parts and stores weak references to them, which Configure then works through,
 * so Configure belongs on a row that Create has returned.
 */
#include "meta/rewards/BonusWord.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 RowSize{244, 84};
constexpr Vec2 StarSize{34, 34};
} // namespace

void BonusWord::Configure(const std::string& word, bool isSecret)
{
    if (auto* label = text.Get()) label->SetText(word);
    if (auto* marker = secret.Get()) {
        marker->GetNode().SetActive(true);
        // Made transparent rather than inactive, so the marker's node stays active in both cases.
        if (!isSecret) marker->SetColor(marker->GetColor().WithAlpha(0));
    }
}

BonusWord& BonusWord::Create(Node& parent)
{
    auto& node = parent.AddChild("bonusWord");
    node.Rect().Place({0.5f, 0.5f}, RowSize);
    auto& back = node.AddComponent<Image>();
    back.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    back.SetType(ImageType::Sliced);
    back.SetColor(Theme::CreamShade);
    back.SetRaycastTarget(false);
    auto& label = Ui::Text(node, "text", "", Theme::BodySize * 0.8f, RowSize - Vec2{36, 12});
    label.SetWrap(false);
    label.SetRichText(false); // a word, never markup
    // With wrapping off, a long word shrinks on its one line to fit a box of 208 by 72.
    label.SetAutoSize(true, Theme::SmallSize * 0.6f, Theme::BodySize * 0.8f);
    auto& star = Ui::Icon(node, "secret", Theme::CircleSprite, StarSize, {RowSize.x / 2 - 26, RowSize.y / 2 - 20});
    star.SetColor(Theme::Orange);
    auto& row = node.AddComponent<BonusWord>();
    row.text = label.Weak<Label>();
    row.secret = star.Weak<Graphic>();
    return row;
}

} // namespace Tamarind::UI
