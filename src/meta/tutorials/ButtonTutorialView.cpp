/*
 * Builds the card of a button tutorial and supplies the sample letters for it. The constructor
 * stacks the title, the glowing icon, an empty showcase, the explanation and the confirming button
 * in one column, and keeps hold of the parts needed later. LetterRow makes a row of blank tiles,
 * and its labels can then be passed to FillRandomLetters, which writes letters of the current
 * language into them.
 */
#include "meta/tutorials/ButtonTutorialView.h"

#include "content/levels/CharsLookup.h"
#include "core/common/Common.h"
#include "core/localisation/TextNames.h"
#include "core/state/AppState.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/layout/ContentSizeFitter.h"

#include <algorithm>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr float TileSize = 150;
constexpr float TileGap = 14;
constexpr Vec2 BodySize{760, 230};

} // namespace

TutorialCard::TutorialCard(Node& content, TextNames title, TextNames body, const std::string& iconPath,
                           Ui::Column stack)
{
    auto& box = Ui::Card(content, Size, stack);
    card = &box;
    Ui::Title(box, title);

    // A warm glow behind the power-up's icon; the icon is the one that flies.
    auto& holder = Ui::Glow(box, "iconGlow", IconSize, IconSize * 1.35f, Theme::Orange.WithAlpha(0.25f));
    auto& item = TutorialIconAnimation::Create(holder);
    item.SetIcon(iconPath, IconSize);
    animationItem = item.Weak<TutorialIconAnimation>();

    // Reserves the place between the icon and the explanation. It starts with no height and the
    // fitter grows it to whatever is put inside, so content added after construction still lands
    // in the middle of the card.
    auto& room = Ui::ColumnGroup(box, "showcase", {Size.x, 0}, {.gap = stack.gap});
    room.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    showcase = &room;

    auto& text = Ui::Text(box, "bodyText", body, Theme::BodySize, BodySize);
    text.SetColor(Theme::CocoaSoft);
    text.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);

    gotItButton = Ui::PrimaryButton(box, "gotItButton", TextNames::GotItText, {}).Weak<Button>();
}

// Returns the labels from left to right, still without text. A litIndex outside the row, such as
// -1, lights no tile.
std::vector<Ref<Label>> TutorialCard::LetterRow(Node& parent, const std::string& name, int count, int litIndex)
{
    std::vector<Ref<Label>> labels;
    auto& row = parent.AddChild(name);
    row.Rect().Place({0.5f, 0.5f}, {count * (TileSize + TileGap), TileSize});
    // The sprite is larger than its visible face, so it is scaled up until the face measures 150:
    // a picture of 120 with a face of 100 would be drawn at 180.
    const float picture = TileSize * Theme::LetterTilePicture / Theme::LetterTileFace;
    for (int i = 0; i < count; ++i) {
        // Centres the row on its parent: three tiles with a step of 164 stand at -164, 0 and 164.
        float x = (static_cast<float>(i) - (count - 1) / 2.0f) * (TileSize + TileGap);
        bool lit = i == litIndex;
        auto& tile = Ui::Icon(row, "tile" + std::to_string(i + 1), Theme::LetterTileSprite, {picture, picture}, {x, 0});
        tile.SetColor(lit ? Theme::Orange : Theme::White);
        tile.SetRaycastTarget(false);
        auto& letter = Ui::Text(tile.GetNode(), "letter", "", Theme::TitleSize, {TileSize, TileSize});
        letter.SetWeight(Theme::TitleWeight);
        letter.SetColor(lit ? Theme::White : Theme::Cocoa);
        letter.SetWrap(false);
        labels.push_back(letter.Weak<Label>());
    }
    return labels;
}

// Draws without putting back, so no entry of the alphabet is used twice in a row of tiles. If the
// alphabet runs out first, the remaining labels keep the text they had.
void TutorialCard::FillRandomLetters(const std::vector<Ref<Label>>& labels)
{
    auto alphabet = CharsLookup::CharsForLanguage(AS::Language);
    std::vector<char32_t> left(alphabet.begin(), alphabet.end());
    for (const auto& ref : labels) {
        if (left.empty()) break;
        int pick = Common::Random().Next(static_cast<int>(left.size()));
        char32_t letter = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
        if (auto* label = ref.Get()) label->SetText(EncodeUtf8(std::u32string(1, letter)));
    }
}

std::string TutorialCard::FirstLetter()
{
    // The letter is a whole code point and is encoded as UTF-8, so it may take several bytes. An
    // empty alphabet gives an empty string, since front may not be called on it.
    auto alphabet = CharsLookup::CharsForLanguage(AS::Language);
    return alphabet.empty() ? std::string() : EncodeUtf8(std::u32string(1, alphabet.front()));
}

} // namespace Tamarind::Gameplay
