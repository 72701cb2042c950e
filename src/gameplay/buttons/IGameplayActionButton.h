#pragma once
// IGameplayActionButton: what the level-start tutorials may do with any
// action button of either board without knowing its class.

namespace Tamarind::Gameplay {

class IGameplayActionButton {
public:
    virtual ~IGameplayActionButton() = default;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void RemoveAmountIndicator() = 0;
    virtual void ShowAmountIndicatior() = 0;
    virtual void Execute() = 0;
    virtual void RemoveAlpha() = 0;
    virtual void AddAlpha() = 0;
};

} // namespace Tamarind::Gameplay
