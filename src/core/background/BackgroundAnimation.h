#pragma once
// BackgroundAnimation: one full-screen background picture layer — a picture
// inside a screen-sized frame, sized to cover the screen, with fades. The
// layer's visibility is the picture colour's alpha.

#include "core/component/TamBehaviour.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Tamarind::Engine {
class RawImage;
}

namespace Tamarind {

class BackgroundAnimation : public TamBehaviour {
public:
    bool disableSizeUpdate = false;
    Engine::Ref<Engine::RawImage> image1;

    // A layer filling parent, its picture at the portrait picture size.
    static BackgroundAnimation& Create(Engine::Node& parent, const std::string& name);

    void OnStarted() override;
    void UpdateSize();
    void SetSize(float width, float height);
    void SetScreenSize(float screenHeight, float screenWidth);
    void SetTexture(const std::string& picture);
    void SetTexture(const std::string& picture, float width, float height, float alpha);
    void SetTexture(const std::string& picture, float width, float height, float x, float y, float alpha);
    void SetAlpha(float alpha);
    void SwitchAlpha(float alpha, float duration);
    using TamBehaviour::Appear;
    void Appear(float duration);
    void Remove(float duration);
    void SwitchTo(const std::string& picture, float duration);

    float Alpha() const;
    std::string Picture() const;

    // A missing picture asks the picture service to catch up earlier locations.
    static Engine::Signal<>& MissingPicture();

private:
    Engine::Tween previous;
    Engine::ScopedConnection sizeConnection;
};

} // namespace Tamarind
