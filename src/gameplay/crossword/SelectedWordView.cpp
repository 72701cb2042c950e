/*
 * Shows the word being spelled in a pill and plays how it ends. SetWord cancels whatever is
 * running, restores position, scale and opacity, and makes the label active. WordFound,
 * SecretWordFound and WordNotFound animate it and finish in Clear, while Dismiss clears at once.
 * Movement and scale tweens run on the node and the fade on its canvas group, so both targets have
 * to be killed before a new state begins.
 */
#include "gameplay/crossword/SelectedWordView.h"

#include "content/tour/Location.h"
#include "core/background/CanvasService.h"
#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/messages/HypeMessageViewV2.h"

#include <algorithm>
#include <cmath>

namespace Tamarind::Gameplay {

using namespace Engine;

// Builds the node tree and then hands the component weak references to its parts. The child names
// matter, because OnCreated looks them up by the same strings when a reference is not set.
SelectedWordView& SelectedWordView::Create(Node& parent)
{
    auto& node = parent.AddChild("selectedWordView");
    node.Rect().Place({0.5f, 0}, {BoxWidth, PillHeight}, {0, CrosswordLayout::SelectedWordY});
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);

    auto& pill = node.AddChild("backgroundImage");
    pill.Rect().Place({0.5f, 0.5f}, {PillHeight, PillHeight});
    auto& background = pill.AddComponent<Image>();
    background.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    background.SetType(ImageType::Sliced);
    background.SetColor(Theme::NavyPill);
    background.SetRaycastTarget(false);
    // The pill stays hidden until SetWord activates it, so an idle label shows no empty
    // background.
    pill.SetActive(false);

    auto& textNode = node.AddChild("text");
    textNode.Rect().Stretch();
    auto& label = textNode.AddComponent<Label>();
    label.SetRichText(false);
    label.SetFontSize(LetterSize);
    label.SetWeight(Theme::BodyWeight);
    label.SetColor(Theme::White);
    label.SetWrap(false);
    // A long word is scaled down between these two sizes to fit the fixed box instead of wrapping.
    label.SetAutoSize(true, Theme::SmallSize, LetterSize);
    label.SetRaycastTarget(false);

    auto& view = node.AddComponent<SelectedWordView>();
    view.canvasGroup = group.Weak<CanvasGroup>();
    view.backgroundImage = background.Weak<Image>();
    view.text = label.Weak<Label>();
    view.hypeMessageParent = parent.Weak();
    return view;
}

void SelectedWordView::OnCreated()
{
    currentWord.clear();
    SetInstance();
    if (!backgroundImage)
        if (Node* found = GetNode().Find("backgroundImage"))
            if (auto* image = found->GetComponent<Image>()) backgroundImage = image->Weak<Image>();
    if (!text)
        if (Node* found = GetNode().Find("text"))
            if (auto* label = found->GetComponent<Label>()) text = label->Weak<Label>();
    isActive = false;
}

void SelectedWordView::Initialize(GameBroker& broker)
{
    GameplayObject<SelectedWordView>::Initialize(broker);
    Tweens::Kill(&GetNode());
}

Label* SelectedWordView::Text() const { return text.Get(); }

// The node carries the scale and shake, the canvas group carries the fade. Killing just one would
// let the other go on changing the next word.
void SelectedWordView::KillAnimations()
{
    Tweens::Kill(&GetNode());
    if (auto* group = canvasGroup.Get()) Tweens::Kill(group);
}

void SelectedWordView::SetWord(const std::string& word)
{
    if (word.empty() || word == currentWord) return;
    currentWord = word;
    KillAnimations();
    auto& rect = GetNode().Rect();
    // A killed shake can leave the node off centre and a killed shrink can leave it small, so both
    // are reset here. The height is kept.
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    rect.SetLocalScale(1);
    if (auto* background = backgroundImage.Get()) {
        if (levelInformation && levelInformation->Location())
            background->SetColor(levelInformation->Location()->ColorMap().WordPreviewColor());
        background->GetNode().SetActive(true);
    }
    // WordNotFound fades the group to 0 and Clear does not restore it, so the opacity has to come
    // back here.
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1);
    isActive = true;
    if (auto* label = text.Get()) {
        label->SetText(word);
        if (auto* background = backgroundImage.Get()) {
            // The pill follows the text between PillHeight and BoxWidth. Text 200 wide gives 200 +
            // 2 * 48 = 296; text 20 wide would give 116 and is raised to 132, which keeps the pill
            // at least as wide as it is high.
            float width = std::min(BoxWidth, label->PreferredSize().x + 2 * PillPadding);
            background->GetNode().Rect().SetSizeDelta({std::max(PillHeight, width), PillHeight});
        }
    }
}

// Three separate reasons to praise: a roll of 0 to 14, a word using as many letters as the wheel
// has, or no word left to solve.
bool SelectedWordView::Praises(int roll, int wordLetters, int seedLetters, bool wordLeft)
{
    return roll < PraiseChance || wordLetters == seedLetters || !wordLeft;
}

void SelectedWordView::WordFound() { Found(false); }

void SelectedWordView::SecretWordFound() { Found(true); }

void SelectedWordView::Found(bool secret)
{
    // The rule reads the word as the label shows it.
    const auto* label = text.Get();
    // Counted now because Clear empties the label before the praise rule runs. Decoding first
    // counts characters, not UTF-8 bytes.
    const int letters = label ? static_cast<int>(DecodeUtf8(label->Text()).size()) : 0;
    // Forgetting the word lets SetWord accept the same word again straight away; otherwise it
    // would be ignored as already on show.
    currentWord.clear();
    KillAnimations();
    auto& node = GetNode();
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(node, FoundGrowScale, FoundGrowSeconds));
    seq.Append(Tweens::Scale(node, 0, FoundShrinkSeconds));
    // Runs after the grow and shrink, 0.2 + 0.3 = 0.5 seconds in. Whether a word is left is
    // therefore read from the puzzle as it stands then, not as it was when the word was found.
    seq.AppendCallback([this, secret, letters] {
        Clear();
        if (secret) {
            StartRoutine(ShowHype(TextNames::ingametext57));
            return;
        }
        // Without a puzzle, -1 can match no word length and wordLeft is true, which leaves just
        // the random roll.
        const int seedLetters = puzzle ? static_cast<int>(puzzle->Letters.size()) : -1;
        const bool wordLeft = !puzzle || puzzle->NextUnsolvedWord().has_value();
        if (Praises(Common::Random().Next(100), letters, seedLetters, wordLeft))
            StartRoutine(ShowHype(TextNames::NoText));
    });
    seq.SetTarget(&node).SetLink(node);
}

Routine SelectedWordView::ShowHype(TextNames key)
{
    co_await Seconds{PraiseDelay};
    Node* parent = hypeMessageParent.Get();
    // Falls back to this node's own parent when the stored one is gone; with neither, no banner is
    // made.
    if (!parent) parent = GetNode().Parent();
    if (!parent) co_return;
    auto& banner = HypeMessageViewV2::Create(*parent);
    banner.ShowMessage(key);
}

// Swings between +25 and -25 through evenly spaced peaks and starts and ends at 0. The tween runs
// from 0 to 1, and offset turns that progress into a sideways position. The caller adds the
// completion step.
Tween SelectedWordView::Shake()
{
    // Sideways only, even strength all the way, whole units; back at 0.
    auto& node = GetNode();
    // 12 * 0.5 gives 6 peaks, which split the run into 7 equal stretches.
    const int steps = std::max(2, static_cast<int>(std::lround(ShakeVibrato * NotFoundSeconds)));
    auto offset = [steps](float t) {
        if (t <= 0 || t >= 1) return 0.0f;
        float position = t * static_cast<float>(steps + 1);
        int i = static_cast<int>(position);
        auto at = [steps](int k) {
            if (k <= 0 || k > steps) return 0.0f;
            return k % 2 == 1 ? ShakeStrength : -ShakeStrength;
        };
        float f = position - static_cast<float>(i);
        // Linear between neighbouring peaks. At t = 0.25 the position is 1.75, so the value is
        // three quarters of the way from +25 to -25: -12.5, rounded to -13.
        return std::round(at(i) + (at(i + 1) - at(i)) * f);
    };
    // The setter holds the node weakly and checks it on each step, so a step that finds the node
    // gone does nothing.
    Ref<Node> self = node.Weak();
    auto tween = Tweens::To([] { return 0.0f; },
                            [self, offset](float t) {
                                if (auto* n = self.Get()) {
                                    auto& rect = n->Rect();
                                    rect.SetAnchoredPosition({offset(t), rect.AnchoredPosition().y});
                                }
                            },
                            1.0f, NotFoundSeconds);
    tween.SetEase(Ease::Linear).SetTarget(&node).SetLink(node);
    return tween;
}

void SelectedWordView::WordNotFound(bool anim)
{
    currentWord.clear();
    KillAnimations();
    auto& node = GetNode();
    auto& rect = node.Rect();
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    // The fade lasts as long as the shake or shrink beside it. Only the motion carries the
    // completion callback, so the label is cleared once.
    if (auto* group = canvasGroup.Get()) Tweens::Fade(*group, 0, NotFoundSeconds);
    Tween motion = anim ? Shake() : Tweens::Scale(node, 0, NotFoundSeconds);
    motion.OnComplete([this] { Clear(); });
}

Vec2 SelectedWordView::GetLetterPos(int charIdx) const
{
    const auto& node = GetNode();
    try {
        if (const auto* label = text.Get()) {
            auto rects = label->CharacterRects();
            // A negative index, or one past the laid-out characters, falls through to the label's
            // own position below.
            if (charIdx >= 0 && charIdx < static_cast<int>(rects.size())) {
                Vec2 corner = rects[static_cast<std::size_t>(charIdx)].Max();
                return CanvasService::CanvasToWorld(label->GetNode().Rect().LocalToWorld(corner));
            }
        }
    } catch (const std::exception&) {
        // No layout for the text: the label's own place will do.
    }
    return CanvasService::CanvasToWorld(node.Rect().Position());
}

// Ends the word without animation. The tweens are killed before Clear so that none can move or
// scale the node after the reset.
void SelectedWordView::Dismiss()
{
    currentWord.clear();
    KillAnimations();
    Clear();
}

// Opacity is left as it is; SetWord sets it back to 1 when the next word appears.
void SelectedWordView::Clear()
{
    if (auto* label = text.Get()) label->SetText("");
    if (auto* background = backgroundImage.Get()) background->GetNode().SetActive(false);
    isActive = false;
    auto& rect = Rect();
    rect.SetLocalScale(1);
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

} // namespace Tamarind::Gameplay
