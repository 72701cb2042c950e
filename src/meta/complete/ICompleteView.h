#pragma once
// ICompleteView: one panel of the level-complete popup. Animate shows it
// and starts its sequence; ShutDown hides it at once.

namespace Tamarind::UI {

class ICompleteView {
public:
    virtual ~ICompleteView() = default;
    virtual void Animate() = 0;
    virtual void ShutDown() = 0;
};

} // namespace Tamarind::UI
