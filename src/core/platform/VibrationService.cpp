#include "core/platform/VibrationService.h"

#include "platform/Services.h"
#include "platform/Vibrator.h"

namespace Tamarind {

void VibrationService::Vibrate(std::int64_t milliseconds) noexcept
{
    try {
        // Looked up on every call, so a vibrator installed later is found.
        auto* services = Platform::Services::Current();
        if (services && services->Vibrator) services->Vibrator->Vibrate(milliseconds);
    } catch (...) {}
}

} // namespace Tamarind
