#include "meta/tutorials/GameplayTutorialView2.h"

#include "core/background/CanvasService.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LS.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/grid/GameGridView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Tamarind::Gameplay {

using namespace Engine;
using Blocks::SelectableWord;
using Blocks::WordBlocksGameService;

namespace {
constexpr Vec2 BubbleSize{900, 210};
constexpr float BubbleTail = 64;
constexpr Vec2 HandSize{190, 190};
// The fingertip of the hand picture: it is what touches the tiles.
constexpr Vec2 HandTip{0.42f, 0.96f};
constexpr const char* HandIcon = "UI/Icons/hand";
constexpr Color WordColour = Theme::OrangeDeep;

WordBlocksGameService* Service() { return WordBlocksGameService::Find(); }

std::string Hex(Color c)
{
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

// How far the tail, turned a quarter, reaches below the bubble, in tail sizes.
constexpr float TailReach = 0.71f;

// The vertical span a node covers on the canvas (y up).
std::pair<float, float> Span(const Node& node)
{
    const auto r = node.Rect().LocalRect();
    const float a = node.Rect().LocalToWorld({r.x, r.y}).y;
    const float b = node.Rect().LocalToWorld({r.x, r.y + r.height}).y;
    return {std::min(a, b), std::max(a, b)};
}

// Whether text would read as markup inside the bubble's label.
bool LooksLikeMarkup(std::string_view text) { return text.find_first_of("<>{}") != std::string_view::npos; }
} // namespace

void GameplayTutorialView2::Build(Node& content)
{
    auto& box = Ui::Card(content, BubbleSize, "boxTransform");
    // The bubble's tail points down at the word.
    auto& tail = box.AddChild("tail");
    tail.Rect().Place({0.5f, 0}, {BubbleTail, BubbleTail});
    tail.Rect().SetLocalRotationZ(45);
    auto& tailImage = tail.AddComponent<Image>();
    tailImage.SetSprite(Ui::SlicedSprite(Theme::ButtonSprite));
    tailImage.SetColor(Theme::Cream);
    tailImage.SetRaycastTarget(false);
    tail.SetSiblingIndex(1); // over the shadow, under the face
    if (auto* face = box.Find("face"))
        if (auto* image = face->GetComponent<Image>()) image->SetRaycastTarget(false);
    if (auto* group = box.GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(false);
    boxTransform = box.Weak();

    auto& label = Ui::Text(box, "text", "", Theme::BodySize, BubbleSize - Vec2{2 * Theme::CardPadding, 40});
    label.SetWeight(Theme::BodyWeight);
    label.SetColor(Theme::Cocoa);
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    label.SetRaycastTarget(false);
    text = label.Weak<Label>();

    auto& hand = content.AddChild("handTransform");
    hand.Rect().Place({0.5f, 0.5f}, HandSize, {}, HandTip);
    auto& image = hand.AddComponent<Image>();
    image.SetSprite(std::string(HandIcon));
    image.SetRaycastTarget(false);
    image.SetAlpha(0);
    handTransform = hand.Weak();
    handImage = image.Weak<Image>();
}

void GameplayTutorialView2::OnShown()
{
    SetClosed(false);
    GetNode().Rect().SetLocalScale(1);
    if (auto* box = boxTransform.Get()) box->Rect().SetLocalScale(0);
    if (auto* image = handImage.Get()) image->SetAlpha(0);
    Restart(0);
    LS::Milestone(Milestone::GameplayTutorialCompleted);
    if (auto* nav = Navigation()) nav->DisableBodyClose();
    dragConnection =
        Blocks::GameGridView::DragChange.ConnectScoped([this](bool isDrag) { HideFirstTutorialElements(isDrag); });
}

void GameplayTutorialView2::OnHidden()
{
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    dragConnection = {};
    AnimationSequence.Kill();
}

void GameplayTutorialView2::ShowFirstTutorial() { Restart(0); }

void GameplayTutorialView2::Restart(float wait)
{
    currentRoutine.Stop();
    currentRoutine = StartRoutine(TutorialRoutine(wait));
}

Routine GameplayTutorialView2::TutorialRoutine(float wait)
{
    // Never at once: opening the popup is not over yet when it is shown.
    if (wait > 0) co_await Seconds(wait);
    else co_await NextFrame{};
    auto* service = Service();
    if (!service) {
        Hide(false);
        co_return;
    }
    // A copy: the service's list changes with every word found.
    const SelectableWord* first = service->GetSeletableWord();
    selectableWord = first ? std::optional<SelectableWord>(*first) : std::nullopt;
    TextNames key = service->FoundWordCount() >= 1 ? TextNames::Intro2Text : TextNames::Intro1Text;

    co_await Seconds(FirstShowDelay);
    service = Service();
    if (!service || service->IsLevelComplete() || service->FoundWordCount() >= WordsToLearn) {
        Hide(true);
        co_return;
    }
    if (!selectableWord) {
        Hide(false);
        co_return;
    }
    const SelectableWord word = *selectableWord;
    SetBubbleText(key, word.word);

    // The bubble sits one unit above the highest tile of the word, across the middle.
    std::vector<Node*> tiles = wordTiles ? wordTiles(word) : std::vector<Node*>{};
    std::erase(tiles, nullptr);
    float top = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        float y = CanvasService::CanvasToWorld(tiles[i]->Rect().Position()).y;
        top = i == 0 ? y : std::max(top, y);
    }
    if (auto* box = boxTransform.Get()) {
        box->Rect().SetPosition({CanvasService::WorldToCanvas({0, 0}).x, BubbleY(top)});
        box->SetAsLastSibling();
        Tweens::Scale(*box, 1, BubbleShowSeconds).SetEase(Ease::OutBack);
    }
    Ref<GameplayTutorialView2> self = Weak<GameplayTutorialView2>();
    Tweens::Scale(GetNode(), 1, PopupShowSeconds).OnComplete([self, word] {
        auto* view = self.Get();
        if (view && view->currentRoutine.IsRunning()) view->MoveHandAroundTheWord(word);
    });

    co_await Until([word] {
        auto* s = Service();
        const SelectableWord* now = s ? s->GetSeletableWord() : nullptr;
        return !now || !(*now == word);
    });
    // The player found a word (or the board changed): put everything away and
    // show the next word, unless the tutorial has done its work.
    AnimationSequence.Kill();
    if (auto* box = boxTransform.Get()) Tweens::Scale(*box, 0, BubbleHideSeconds);
    if (auto* image = handImage.Get()) image->SetAlpha(0);
    service = Service();
    if (service && service->FoundWordCount() < WordsToLearn) currentRoutine = StartRoutine(TutorialRoutine(0));
    else Hide(true);
}

float GameplayTutorialView2::BubbleY(float wordTop) const
{
    // One unit above the word, unless the bubble would hide tiles of the rows
    // above it there (a tall board on a wide screen): then above the whole board.
    const float above = BubbleSize.y / 2, below = BubbleSize.y / 2 + BubbleTail * TailReach;
    const float y = CanvasService::WorldToCanvas({0, wordTop + BubbleLift}).y;
    if (!boardTiles) return y;
    bool covers = false;
    float boardTop = y - below;
    for (auto* tile : boardTiles()) {
        if (!tile) continue;
        const auto [low, high] = Span(*tile);
        covers = covers || (low < y + above && high > y - below);
        boardTop = std::max(boardTop, high);
    }
    return covers ? boardTop + BubbleBoardGap + below : y;
}

void GameplayTutorialView2::SetBubbleText(TextNames key, const std::string& word)
{
    bubbleKey = key;
    auto* label = text.Get();
    if (!label) return;
    std::string sentence = TextLocalisation::Text(key);
    // The word stands out by its colour; it is set in as it is, never read as markup.
    bool markup = !LooksLikeMarkup(word) && !LooksLikeMarkup(sentence);
    std::string shown = markup ? fmt::format("<color={}>{}</color>", Hex(WordColour), word) : word;
    for (auto at = sentence.find("XXX"); at != std::string::npos; at = sentence.find("XXX", at + shown.size()))
        sentence.replace(at, 3, shown);
    label->SetRichText(markup);
    label->SetText(sentence);
}

void GameplayTutorialView2::MoveHandAroundTheWord(SelectableWord word)
{
    auto* image = handImage.Get();
    auto* hand = handTransform.Get();
    if (!image || !hand) return;
    image->SetAlpha(0);
    AnimationSequence.Kill();
    hand->SetActive(true);
    std::vector<Node*> tiles = wordTiles ? wordTiles(word) : std::vector<Node*>{};
    std::erase(tiles, nullptr);
    if (tiles.empty()) return;
    // From the first letter to the last, the way the word is dragged.
    Vec2 from = tiles.front()->Rect().Position();
    Vec2 to = tiles.back()->Rect().Position();
    Ref<Node> handRef = hand->Weak();
    auto sequence = Tweens::NewSequence();
    sequence.AppendCallback([handRef, from] {
        if (auto* h = handRef.Get()) h->Rect().SetPosition(from);
    });
    sequence.Append(Tweens::Fade(*image, 1, HandFadeSeconds));
    sequence.Append(Tweens::Move(*hand, to, HandTraceSeconds).SetEase(Ease::InOutSine));
    sequence.Append(Tweens::Fade(*image, 0, HandFadeSeconds));
    sequence.AppendInterval(HandRestSeconds);
    sequence.SetLoops(-1);
    sequence.SetLink(*hand);
    AnimationSequence = sequence;
}

void GameplayTutorialView2::HideFirstTutorialElements(bool isDrag)
{
    if (Closed()) return;
    if (isDrag) {
        currentRoutine.Stop();
        AnimationSequence.Kill();
        if (auto* image = handImage.Get()) image->SetAlpha(0);
        if (auto* box = boxTransform.Get()) Tweens::Scale(*box, 0, BubbleHideSeconds);
        return;
    }
    auto* service = Service();
    if (service && service->FoundWordCount() >= WordsToLearn) Hide(true);
    else if (GetNode().ActiveInHierarchy()) Restart(0);
}

void GameplayTutorialView2::Hide(bool withAnimation)
{
    if (auto* hand = handTransform.Get()) hand->SetActive(false);
    AnimationSequence.Kill();
    SetClosed(true);
    // Off the popup stack too, so nothing above or below it is confused by a
    // hidden popup that still counts as open.
    auto close = [](GameplayTutorialView2& view) {
        if (auto* nav = view.Navigation()) nav->ClosePopup(view.ViewId());
        if (view.GetNode().ActiveSelf()) view.GetNode().SetActive(false);
    };
    if (!withAnimation) {
        close(*this);
        return;
    }
    Ref<GameplayTutorialView2> self = Weak<GameplayTutorialView2>();
    Tweens::Scale(GetNode(), HideScale, HideSeconds).OnComplete([self, close] {
        if (auto* view = self.Get()) close(*view);
    });
}

} // namespace Tamarind::Gameplay
