/*
 * Plays a gem reward's flight as one coroutine. Create builds the gems on a node that is switched
 * off; Configure, walletTarget and goldArrived have to be set before the node is shown, because
 * OnShown starts Fly at once. Fly brings the big gem to its resting place, reveals the small ones,
 * sends them to the wallet, reports the gold and sends the big gem last.
 */
#include "meta/rewards/GemCollect.h"

#include "core/audio/AudioService.h"
#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "meta/rewards/GemToWallet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace Tamarind {

using namespace Engine;

namespace {
void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

// For k = 3 the name is "GemClick3"; a name that matches no sound plays nothing.
void PlayClick(int k)
{
    if (auto id = ParseAudio("GemClick" + std::to_string(k))) Play(*id);
}

constexpr Vec2 MainGemSize{320, 320};
constexpr Vec2 MainGemTargetPosition{0, 160};
constexpr Vec2 SmallGemSize{120, 120};
constexpr int SmallGems = 10;
constexpr float RingRadius = 300;
constexpr float FlightGemDelay = 0.08f;

GemToWallet& Gem(Node& parent, const std::string& name, Vec2 size, Vec2 position)
{
    auto& image = Ui::Icon(parent, name, Theme::GemIcon, size, position);
    return image.GetNode().AddComponent<GemToWallet>();
}
} // namespace

GemCollect& GemCollect::Create(Node& parent)
{
    auto& node = parent.AddChild("gemCollect");
    // Switched off before the component is added, since showing it starts the flight.
    node.SetActive(false);
    node.Rect().Stretch();
    auto& flight = node.AddComponent<GemCollect>();
    auto& target = node.AddChild("mainGemTarget");
    target.Rect().Place({0.5f, 0.5f}, {10, 10}, MainGemTargetPosition);
    flight.mainGemTarget = target.Weak();
    Ref<Node> effects = parent.Weak();
    for (int i = 0; i < SmallGems; ++i) {
        // Gems stand 36 degrees apart, and odd ones sit closer in, at 300 * 0.78 = 234. The first,
        // at 0.3 radians, lands near (287, 249).
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SmallGems + 0.3f;
        float radius = RingRadius * (i % 2 ? 0.78f : 1.0f);
        Vec2 at = MainGemTargetPosition + Vec2{std::cos(angle) * radius, std::sin(angle) * radius};
        auto& gem = Gem(node, "gem" + std::to_string(i + 1), SmallGemSize, at);
        gem.endFxParticle = GemSparkles;
        gem.effectParent = effects;
        gem.GetNode().SetActive(false);
        flight.gems.push_back(gem.Weak<GemToWallet>());
    }
    auto& main = Gem(node, "mainGem", MainGemSize, {});
    main.isMain = true;
    main.endFxParticle = GemSparkles;
    main.effectParent = effects;
    flight.mainGem = main.Weak<GemToWallet>();
    flight.gemDelay = FlightGemDelay;
    return flight;
}

// Takes effect at the next showing, when Fly reads the start and scale. With a null start the big
// gem sets out from where it already is.
void GemCollect::Configure(int amount, Node* start, float scale, std::function<void()> callback)
{
    gemAmount = amount;
    startObject = start ? start->Weak() : Ref<Node>{};
    startScale = scale;
    completeCallback = std::move(callback);
}

void GemCollect::OnShown()
{
    arrived = false;
    flight = StartRoutine(Fly());
}

// With no wallet icon to fly to, the gem is removed instead of staying on screen, and the flight
// carries on.
void GemCollect::Send(GemToWallet& gem)
{
    auto* target = walletTarget.Get();
    if (!target) {
        gem.GetNode().Destroy();
        return;
    }
    gem.Move(*target);
}

Routine GemCollect::Fly()
{
    auto* big = mainGem.Get();
    if (!big) {
        Log::Error("[GemCollect] The flight has no big gem");
        co_return;
    }
    auto& bigNode = big->GetNode();
    // Size and place are set before the first wait, so the big gem is not seen at full size first.
    bigNode.Rect().SetLocalScale(startScale);
    if (auto* start = startObject.Get()) bigNode.Rect().SetPosition(start->Rect().Position());

    co_await Seconds{StartWait};
    if (auto* target = mainGemTarget.Get()) {
        Tweens::Move(bigNode, target->Rect().Position(), ToTargetSeconds).SetEase(Ease::OutQuad);
        Tweens::Scale(bigNode, TargetScale, ToTargetSeconds).SetEase(Ease::OutQuad);
    }
    // The move takes 0.6 of these 0.8 seconds, so the gem rests for 0.2 before the splash.
    co_await Seconds{SettleWait};

    Play(Audio::GemSplash);
    // The punch ends while the routine is already further on, so its handler looks the gem up
    // again through a weak reference.
    Ref<Node> bigRef = bigNode.Weak();
    Tweens::PunchScale(bigNode, Vec3{SplashPunch, SplashPunch, SplashPunch}, SplashPunchSeconds, 1, 1)
        .OnComplete([bigRef] {
            auto* n = bigRef.Get();
            if (!n) return;
            GemToWallet::Bob(*n);
            Tweens::Scale(*n, ShrinkScale, ShrinkSeconds).SetDelay(ShrinkDelay);
        });
    co_await Seconds{BurstWait};

    // The small gems come out in a random order, one every GemShowGap.
    std::vector<std::pair<double, GemToWallet*>> order;
    for (auto& ref : gems)
        if (auto* gem = ref.Get()) order.emplace_back(Common::Random().NextDouble(), gem);
    // Sorting by a random number drawn for each gem shuffles them.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Twelve small gems and the big one use up the thirteen click sounds.
    if (order.size() > MaxSmallGems) order.resize(MaxSmallGems);
    float shown = 0;
    for (auto& [draw, gem] : order) {
        gem->GetNode().SetActive(true);
        co_await Seconds{GemShowGap};
        shown += GemShowGap;
    }
    // Ten gems take 10 * 0.1 = 1.0 second, so 0.1 is waited here; twelve take 1.2 and add no wait.
    if (shown < BurstSeconds) co_await Seconds{BurstSeconds - shown};

    // Rightmost first, and the higher of two at the same x.
    std::vector<Ref<GemToWallet>> sending;
    for (auto& [draw, gem] : order) sending.push_back(gem->Weak<GemToWallet>());
    std::sort(sending.begin(), sending.end(), [](const Ref<GemToWallet>& a, const Ref<GemToWallet>& b) {
        // A gem that has gone counts as standing at zero, which keeps the ordering consistent.
        Vec2 pa = a ? a->GetNode().Rect().Position() : Vec2{};
        Vec2 pb = b ? b->GetNode().Rect().Position() : Vec2{};
        return pa.x != pb.x ? pa.x > pb.x : pa.y > pb.y;
    });
    int k = 0;
    for (auto& ref : sending) {
        ++k;
        // A missing gem is skipped, but its delay and click still come, so the rhythm holds.
        if (auto* gem = ref.Get()) Send(*gem);
        co_await Seconds{gemDelay};
        PlayClick(k);
    }

    // Set before the call, so a handler that asks GoldHasArrived gets true. The counter is told
    // before the big gem leaves, not when it lands.
    arrived = true;
    if (goldArrived) goldArrived();
    if (auto* main = mainGem.Get()) Send(*main);
    ++k;
    co_await Seconds{gemDelay};
    PlayClick(k);
    co_await Seconds{EndWait};
    if (completeCallback) {
        // Moved out and cleared before it is called, so it runs once and may itself configure
        // another flight.
        auto done = std::move(completeCallback);
        completeCallback = nullptr;
        done();
    }
}

} // namespace Tamarind
