#pragma once
// The desktop's quit: a flag that the window loop and the driver look at
// after each frame.

#include "platform/AppQuit.h"

#include <atomic>

namespace Tamarind::Platform {

class QuitFlag final : public AppQuit {
public:
    void Quit() override;
    bool Requested() const override { return requested; }

private:
    std::atomic<bool> requested = false;
};

} // namespace Tamarind::Platform
