// The fill-amount tween on its own: only what fills an image links the image.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Image.h"

namespace Tamarind::Engine::Tweens {

Tween FillAmount(Image& image, float amount, float duration)
{
    auto core = Detail::NewCore(duration);
    Ref<Image> ref = image.Weak<Image>();
    auto from = std::make_shared<float>();
    core->startup = [ref, from] {
        if (auto* i = ref.Get()) *from = i->FillAmount();
    };
    core->apply = [ref, from, amount](int loops, float eased) {
        float t = static_cast<float>(loops) + eased;
        if (auto* i = ref.Get()) i->SetFillAmount(t == 1 ? amount : *from + (amount - *from) * t);
    };
    Detail::LinkTo(*core, image);
    return Detail::Launch(std::move(core));
}

} // namespace Tamarind::Engine::Tweens
