// Template members of WalletStore; included by WalletStore.h only.

#include "core/storage/LS.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tamarind {

template <class Type>
int WalletStore::PowerUpAmount(Type type)
{
    auto* key = GetPowerupKey(type);
    return key ? LS::Get(*key) : 0;
}

template <class Type>
void WalletStore::AddPowerUpAmount(Type type, int amount)
{
    auto* key = GetPowerupKey(type);
    if (!key) return;
    auto sum = static_cast<std::int64_t>(LS::Get(*key)) + amount;
    LS::Set(*key,
            static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
}

template <class Type>
void WalletStore::SetPowerUpAmount(Type type, int amount)
{
    if (auto* key = GetPowerupKey(type)) LS::Set(*key, amount);
}

template <class Type>
std::optional<ListenerId> WalletStore::AddPowerUpAmountListener(Type type, std::function<void(int)> callback)
{
    auto* key = GetPowerupKey(type);
    if (!key || !callback) return std::nullopt;
    return LS::RegisterListenerOn(*key, [callback = std::move(callback)](const std::int32_t& v) { callback(v); });
}

template <class Type>
void WalletStore::RemovePowerUpAmountListener(Type type, ListenerId id)
{
    if (auto* key = GetPowerupKey(type)) LS::RemoveListenerOn(*key, id);
}

template <class Type>
bool WalletStore::CanAffordPowerUp(Type type)
{
    if (type != Type::None && PowerUpAmount(type) > 0) return true;
    return GoldAmount() >= PowerUpPrice(type);
}

template <class Type>
WalletStore::Purchase WalletStore::BuyPowerUp(Type type)
{
    if (type != Type::None && PowerUpAmount(type) >= 1) {
        AddPowerUpAmount(type, -1);
        return Purchase::FromStock;
    }
    // A free power-up still writes the balance back, so a short balance of
    // 0 gold never blocks it.
    return TakeGold(PowerUpPrice(type)) ? Purchase::Paid : Purchase::TooLittleGold;
}

} // namespace Tamarind
