/*
 * Ties the cache's rules to the scene. Starting up loads the cache and refreshes the wallet's
 * counter if a collection was finished; after that, each found word goes to the cache, whose
 * answer decides whether the popup opens.
 */
#include "core/economy/BonusCacheService.h"

#include "core/economy/Wallet.h"
#include "core/errors/DescriptiveError.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"

#include <exception>

namespace Tamarind {

void BonusCacheService::OnStarted()
{
    TamSingleton<BonusCacheService>::OnStarted();
    try {
        // A finished collection changed the balance the counter shows.
        if (auto* wallet = Wallet::Find(); cache.Load() && wallet) wallet->UpdateGoldText();
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "[BonusCacheService] Load");
    }
}

void BonusCacheService::BonusWordFound(bool isSecret)
{
    // The word is added before the mode is checked, so gold collects in every mode and only the
    // popup is limited to single-player.
    if (!cache.BonusWordFound(isSecret) || !Bootstrap::IsSinglePlayer()) return;
    auto* nav = UI::UINavigation::Find();
    if (!nav || !nav->IsRegistered(FullCachePopup)) {
        Engine::Log::Warning("[BonusCacheService] The cache is full but {} is not in the scene", FullCachePopup);
        return;
    }
    nav->OpenPopupByName(FullCachePopup, nullptr, false);
}

} // namespace Tamarind
