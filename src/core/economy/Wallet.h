#pragma once
// Wallet: the player's gold (shown as gems) and power-up stocks, and the gold
// counter on screen.
//
// Every grant, purchase and overwrite goes through here so that the counter
// follows: a gain is stored at once and the counter then plays its "+N"
// sequence (or gem pictures fly into the coin icon first). A payment that
// finds too little gold stores nothing and offers free gold instead: the
// lucky wheel when a spin is left, else the gems-for-video offer.
//
// The amounts live in local storage only (WalletStore); the component adds
// the counter, the animations and the offer. Main thread only.

#include "core/component/TamSingleton.h"
#include "core/economy/GoldAnimationType.h"
#include "core/economy/WalletStore.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind {

class Wallet : public TamSingleton<Wallet> {
public:
    // The gain sequence: fade out, "+N", hold, fade out, the balance, fade in.
    static constexpr float PlusFadeSeconds = 0.5f;
    static constexpr float PlusHoldSeconds = 2.0f;
    // The gem flights.
    static constexpr int MinFlyingGems = 5;
    static constexpr int MaxFlyingGems = 10;
    static constexpr float GemTurnSeconds = 0.99f;
    static constexpr float GemMoveSeconds = 1.0f;
    static constexpr float GemHiddenSeconds = 0.1f;
    static constexpr float GemStillHiddenSeconds = 0.2f;
    static constexpr float GemShowSeconds = 0.6f;
    static constexpr float GemFadeOutSeconds = 0.2f;
    static constexpr float MinGemGap = 0.01f;
    static constexpr float MaxGemGap = 0.15f;
    static constexpr std::string_view GemSound = "Coins4";

    // Scene settings.
    Engine::Ref<Engine::Label> coinAmountText;
    Engine::Ref<Engine::Node> UI;                // parent of the flying copies
    Engine::Ref<Engine::Node> CoinIconTransform; // where every gem flight ends

    // The gem picture the next flight copies, and the copies' scale; both
    // return to none and 1 after each flight.
    static inline Engine::Ref<Engine::Node> ScreenGem;
    static inline float GemScale = 1;

    // A sound clip by id, for the audio service.
    static Engine::Signal<std::string_view>& SoundRequested();

    void OnCreated() override;

    void UpdateGoldText();
    // Shows amount on the counter at once, ending a gain still on show (a
    // new flight starts from the balance before it).
    void ShowGold(int amount);
    // Stores balance + max(0, goldAmount) at once, then animates.
    void EarnedGold(int goldAmount, GoldAnimationType goldAnimation);
    // Stores the amount as given (a restore from the cloud).
    void SetGoldAmount(int goldAmount);
    // False and the short-gold offer when the balance is short.
    bool SpendGold(int goldAmount);

    template <class Type>
    static int PowerUpAmount(Type type)
    {
        return WalletStore::PowerUpAmount(type);
    }
    template <class Type>
    static void AddPowerUpAmount(Type type, int amount)
    {
        WalletStore::AddPowerUpAmount(type, amount);
    }
    template <class Type>
    static void SetPowerUpAmount(Type type, int amount)
    {
        WalletStore::SetPowerUpAmount(type, amount);
    }
    template <class Type>
    static std::optional<ListenerId> AddPowerUpAmountListener(Type type, std::function<void(int)> callback)
    {
        return WalletStore::AddPowerUpAmountListener(type, std::move(callback));
    }
    template <class Type>
    static void RemovePowerUpAmountListener(Type type, ListenerId id)
    {
        WalletStore::RemovePowerUpAmountListener(type, id);
    }
    static int TotalPowerUpAmount() { return WalletStore::TotalPowerUpAmount(); }
    template <class Type>
    static int PowerUpPrice(Type type)
    {
        return WalletStore::PowerUpPrice(type);
    }
    template <class Type>
    static bool CanAffordPowerUp(Type type)
    {
        return WalletStore::CanAffordPowerUp(type);
    }

    // Uses a unit of stock, or pays the price and refreshes the counter, or
    // runs the short-gold offer and returns false.
    bool BuyPowerUp(PowerUpType type) { return Buy(type); }
    bool BuyPowerUp(PowerUpTypeBlocks type) { return Buy(type); }

    // The offer of free gold after a payment that found too little: the
    // wheel above nothing when a spin is left, else the gems-for-video offer
    // above whatever is open.
    static void OfferFreeGold();

    // The start-up's first-install grant, without animation; the amount paid.
    static int GrantInstallGold();
    // A grant of the amount given, without animation, whether or not the
    // wallet is in the scene yet (the start-up's install hook).
    static void GrantInstallGold(int amount);

    // The gain sequence alone; the balance is not touched.
    void LevelCompleteAnimation(int goldAmount) { InsertedGoldAnimation(goldAmount); }
    void InsertedGoldAnimation(int goldAmount);
    // Gems fly from ScreenGem when it is set; otherwise nothing.
    void FlyingGemAnimation(int goldAmount);
    // Stores the gain, then copies of gemObject fly to the coin icon; the
    // callback runs when the last one arrives.
    void MovingGems(Engine::Node& gemObject, int goldAmount, float targetScale, std::function<void()> callback);

    // Gems of one flight: from 5 to 10, whatever the amount.
    static int GemCount(int goldAmount);
    bool IsGainPlaying() const { return currentPlusAnim.IsActive(); }

private:
    template <class Type>
    bool Buy(Type type)
    {
        auto result = WalletStore::BuyPowerUp(type);
        if (result == WalletStore::Purchase::TooLittleGold) {
            OfferFreeGold();
            return false;
        }
        if (result == WalletStore::Purchase::Paid) UpdateGoldText();
        return true;
    }

    Routine FlyingGems(int goldAmount);
    Routine MovingGemsRoutine(Engine::Ref<Engine::Node> gemObject, int goldAmount, float targetScale,
                              std::function<void()> callback);
    // One copy of source on its way to the coin icon.
    void LaunchGem(Engine::Node& source, Engine::Vec3 startScale, float targetScale, std::function<void()> onArrive);

    Engine::Sequence currentPlusAnim;
};

} // namespace Tamarind
