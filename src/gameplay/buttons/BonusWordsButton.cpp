/*
 * Builds the jar button and keeps its visibility, the count on its badge and its gold level in
 * step with the bonus words. SetNumberOfBonusWords puts the values in place directly, while
 * BonusWordFound credits the cache and then animates the word's flight and the rising gold; in
 * that case the count is refreshed when the flying word lands. Act lifts the button above the
 * popup layer before opening the popup, and Lower puts it back.
 */
#include "gameplay/buttons/BonusWordsButton.h"

#include "core/background/CanvasService.h"
#include "core/economy/BonusCacheService.h"
#include "core/navigation/UINavigation.h"
#include "core/storage/LS.h"
#include "core/ui/Theme.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/buttons/ActionButtonLook.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr float JarFillInset = 14; // the gold stays inside the face's rim
} // namespace

BonusWordsButton& BonusWordsButton::Create(Node& parent, float size)
{
    namespace Look = ActionButtonLook;
    auto& node = Look::RoundButton(parent, "bonusButton", Theme::JarIcon, size);
    // The gold rises inside the face, under the jar.
    auto& fill = Look::Disc(node, "progressImage", Theme::JarFill);
    fill.GetNode().Rect().Stretch(JarFillInset);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Vertical);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    // RoundButton leaves shadow, face and icon at 0, 1 and 2; index 2 puts the gold over the face
    // and moves the icon above it.
    fill.GetNode().SetSiblingIndex(2);

    auto& badgeNode = node.AddChild("amountIndicatior");
    const float s = Look::CountBadgeSize;
    badgeNode.Rect().Place({1, 1}, {s, s}, {-s * 0.35f, -s * 0.35f});
    auto& disc = badgeNode.AddComponent<Image>();
    disc.SetSprite(Theme::CircleSprite);
    disc.SetColor(Theme::StockTag);
    disc.SetRaycastTarget(false);
    auto& group = badgeNode.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    auto& text = Look::TagLabel(badgeNode, "text", {s, s}, {});
    auto& badge = badgeNode.AddComponent<AmountIndicatorView>();
    badge.canvasGroup = group.Weak<CanvasGroup>();
    badge.text = text.Weak<Label>();

    auto& button = node.AddComponent<BonusWordsButton>();
    // Both references name the one badge: the base class refreshes it through amounIndicatorView,
    // this class sets the count through amountIndicatior.
    button.amountIndicatior = badge.Weak<AmountIndicatorView>();
    button.amounIndicatorView = badge.Weak<AmountIndicatorView>();
    button.progressImage = fill.Weak<Image>();
    return button;
}

float BonusWordsButton::CacheFill()
{
    auto* cache = BonusCacheService::Find();
    // No cache or a maximum of 0 counts as empty, which also avoids dividing by zero. 30 gold of
    // 120 gives 0.25.
    if (!cache || cache->CacheBoxMaxGold() <= 0) return 0;
    return static_cast<float>(cache->FinalGoldAmount()) / static_cast<float>(cache->CacheBoxMaxGold());
}

void BonusWordsButton::Act()
{
    if (auto* canvas = CanvasService::Find()) canvas->ToUI(GetNode(), true);
    auto* nav = Navigation();
    if (!nav || !nav->IsRegistered(PopupId)) {
        Log::Warning("[BonusWordsButton] {} is not in the scene", PopupId);
        // No popup will open whose closing could lower the button again, so the lift is undone
        // here.
        Lower();
        return;
    }
    nav->OpenPopupByName(PopupId, nullptr, false);
}

void BonusWordsButton::Lower()
{
    if (auto* canvas = CanvasService::Find()) canvas->ToDefault(GetNode(), false);
}

void BonusWordsButton::SetNumberOfBonusWords(int value)
{
    // A count of 0 does not switch the button off; it leaves the state as it was.
    if (value > 0) SetEnabled(true);
    if (auto* badge = amountIndicatior.Get()) badge->SetAmount(value);
    // Runs after SetAmount, so it punches with the new count; at 0 the badge is already hidden and
    // Used returns early.
    if (auto* badge = amounIndicatorView.Get()) badge->Used();
    if (auto* fill = progressImage.Get()) fill->SetFillAmount(CacheFill());
}

void BonusWordsButton::BonusWordFound(bool isSecret)
{
    // Credited first, because CacheFill below reads the cache for the fill's target.
    if (auto* cache = BonusCacheService::Find()) cache->BonusWordFound(isSecret);
    SetEnabled(true);
    if (!LS::HasMilestoneReached(Milestone::FirstBonusWordFound)) {
        if (auto* nav = Navigation(); nav && nav->IsRegistered(PopupId)) nav->OpenPopupByName(PopupId, nullptr, false);
        // Set even when the popup is not registered, so the automatic opening is tried once.
        LS::Milestone(Milestone::FirstBonusWordFound);
    }
    FlySelectedWord();
    if (auto* fill = progressImage.Get()) Tweens::FillAmount(*fill, CacheFill(), FillSeconds).SetDelay(FillDelay);
}

void BonusWordsButton::FlySelectedWord()
{
    auto* label = SelectedWordLabel.Get();
    if (!label || label->Text().empty()) return;
    auto& copy = GetNode().AddChild("flyingWord");
    copy.Rect().Place({0.5f, 0.5f}, label->Rect().Size());
    copy.Rect().SetPosition(label->Rect().Position());
    auto& text = copy.AddComponent<Label>();
    text.SetRichText(false);
    text.SetText(label->Text());
    text.SetFontSize(label->FontSize());
    text.SetColor(label->GetColor());
    text.SetRaycastTarget(false);
    Tweens::Scale(copy, 0, WordFlightScaleSeconds);
    Ref<Node> ref = copy.Weak();
    Ref<BonusWordsButton> self = Weak<BonusWordsButton>();
    Tweens::Move(copy, GetNode().Rect().Position(), WordFlightMoveSeconds).OnComplete([ref, self] {
        if (auto* n = ref.Get()) n->Destroy();
        auto* button = self.Get();
        // The count is read afresh on landing rather than raised by one, so words in flight
        // together cannot miscount.
        const auto& solved = GameplayHooks::Current().SolvedBonusWords;
        if (!button || !solved) return;
        if (auto* badge = button->amountIndicatior.Get()) badge->SetAmount(solved());
    });
}

void BonusWordsButton::Duplicate()
{
    auto& node = GetNode();
    Tweens::PunchPosition(node, Vec2{ShakeStrength, 0}, ShakeSeconds, ShakeVibrato, 1);
    Tweens::PunchScale(node, Vec3{DuplicatePunch, DuplicatePunch, 1}, ShakeSeconds, DuplicatePunchVibrato, 1);
}

void BonusWordsButton::UpdateCacheSize()
{
    // Runs down to 0 without reading the cache.
    if (auto* fill = progressImage.Get()) Tweens::FillAmount(*fill, 0, FillSeconds);
}

} // namespace Tamarind::Gameplay
