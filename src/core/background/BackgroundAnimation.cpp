/*
 * Builds a picture layer as a stretched node with a RawImage child, and drives that child's size,
 * texture and colour. Once started, the layer follows the canvas through OnSizeUpdated. image1 is
 * a weak reference, so the methods that use it check it first and do nothing, or answer 0 or an
 * empty name, when the image is gone. Appear, Remove and SwitchTo share the tween in previous, so
 * the latest of them wins.
 */
#include "core/background/BackgroundAnimation.h"

#include "core/background/CanvasService.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

#include <filesystem>

namespace Tamarind {

using namespace Engine;

Signal<>& BackgroundAnimation::MissingPicture()
{
    static Signal<> signal;
    return signal;
}

BackgroundAnimation& BackgroundAnimation::Create(Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    auto& picture = node.AddChild("image1");
    picture.Rect().Place({0.5f, 0.5f}, {CanvasService::ImageWidth, CanvasService::ImageHeight});
    auto& image = picture.AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    auto& layer = node.AddComponent<BackgroundAnimation>();
    layer.image1 = image.Weak<RawImage>();
    return layer;
}

void BackgroundAnimation::OnStarted()
{
    UpdateSize();
    // The scoped connection is a member, so the callback that captures this is cut when the layer
    // goes. Without a canvas at this point nothing is connected, and the picture keeps its size.
    if (auto* canvas = CanvasService::Find())
        sizeConnection = canvas->OnSizeUpdated.ConnectScoped([this](float w, float h) { SetSize(w, h); });
}

void BackgroundAnimation::UpdateSize()
{
    if (auto* canvas = CanvasService::Find()) SetSize(canvas->ExpectedWidth, canvas->ExpectedHeight);
}

void BackgroundAnimation::SetSize(float width, float height)
{
    if (disableSizeUpdate) return;
    if (auto* image = image1.Get()) image->Rect().SetSize({width, height});
}

// Sizes the frame, not the picture; the height comes before the width in the parameters.
void BackgroundAnimation::SetScreenSize(float screenHeight, float screenWidth)
{
    Rect().SetSize({screenWidth, screenHeight});
}

void BackgroundAnimation::SetTexture(const std::string& picture)
{
    if (auto* image = image1.Get()) {
        image->SetTexture(picture);
        // White at full alpha undoes an earlier fade, so the picture shows untinted and opaque.
        image->SetColor(Color::White());
    }
}

void BackgroundAnimation::SetTexture(const std::string& picture, float width, float height, float alpha)
{
    if (auto* image = image1.Get()) {
        image->SetTexture(picture);
        image->SetColor(Color::White().WithAlpha(alpha));
    }
    SetSize(width, height);
}

void BackgroundAnimation::SetTexture(const std::string& picture, float width, float height, float x, float y,
                                     float alpha)
{
    Rect().SetPosition(CanvasService::WorldToCanvas({x, y}));
    if (picture.empty()) {
        // By now the layer has already moved, but size and alpha stay as they were; the texture is
        // cleared so that no old picture remains.
        MissingPicture().Emit();
        if (auto* image = image1.Get()) image->SetTexture({});
        return;
    }
    SetTexture(picture, width, height, alpha);
}

void BackgroundAnimation::SetAlpha(float alpha)
{
    if (auto* image = image1.Get()) image->SetColor(Color::White().WithAlpha(alpha));
}

float BackgroundAnimation::Alpha() const
{
    auto* image = image1.Get();
    return image ? image->GetColor().a : 0;
}

std::string BackgroundAnimation::Picture() const
{
    auto* image = image1.Get();
    return image ? image->Texture() : std::string{};
}

void BackgroundAnimation::SwitchAlpha(float alpha, float duration)
{
    if (auto* image = image1.Get()) Tweens::Fade(*image, alpha, duration);
}

void BackgroundAnimation::Appear(float duration)
{
    previous.Kill();
    SetAlpha(0);
    if (auto* image = image1.Get()) previous = Tweens::Fade(*image, 1, duration);
}

void BackgroundAnimation::Remove(float duration)
{
    previous.Kill();
    if (auto* image = image1.Get()) previous = Tweens::Fade(*image, 0, duration);
}

void BackgroundAnimation::SwitchTo(const std::string& picture, float duration)
{
    previous.Kill();
    // The alpha is 0 before the texture changes, so the new picture never shows at the old one's
    // strength.
    SetAlpha(0);
    if (auto* image = image1.Get()) {
        image->SetTexture(picture);
        image->SetColor(Color::White().WithAlpha(0));
        previous = Tweens::Fade(*image, 1, duration);
    }
}

} // namespace Tamarind
