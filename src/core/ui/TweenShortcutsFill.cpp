// FillAmountTo on its own: only what fills an image links the image.
#include "core/ui/TweenShortcuts.h"

#include "engine/Math.h"

namespace Tamarind::TweenShortcuts {

Engine::Tween FillAmountTo(Engine::Image& image, float amount, float duration)
{
    return Engine::Tweens::FillAmount(image, Engine::Clamp01(amount), duration);
}

} // namespace Tamarind::TweenShortcuts
