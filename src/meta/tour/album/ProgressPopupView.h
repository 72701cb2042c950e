#pragma once
// ProgressPopupView: the album of countries, behind the header's progress
// button and the carousel's album card. A full-screen list of one card per
// country of the world tour, the challenges last, opened at its top each
// time. While it is open the header shows only its back button, which closes
// it, and the general close button stays away.

#include "core/navigation/GamePopupView.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/tour/album/ProgressScrollController.h"

#include <memory>

namespace Tamarind::Engine {
class CanvasGroup;
class Node;
class RawImage;
class ScrollView;
class VerticalLayoutGroup;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class ProgressPopupView : public GamePopupView<ProgressPopupView> {
public:
    static constexpr float LogoInSeconds = 0.5f;
    static constexpr float LogoOutSeconds = 0.51f;
    static constexpr float BackgroundSeconds = 0.5f;
    static constexpr float UncoverDelay = 0.2f;
    static constexpr float UncoverSeconds = 0.35f;
    static constexpr float CoverSeconds = 0.2f;

    // Scene parts.
    Engine::Ref<Engine::Node> smallLogo;
    Engine::Ref<Engine::RawImage> background;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::VerticalLayoutGroup> verticalContent;
    Engine::Ref<Engine::CanvasGroup> group;
    std::unique_ptr<ProgressScrollController> controller;

    void Build(Engine::Node& content);

    void OnCreated() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    void OnViewClose() override;
    // Covered by a popup above (the location popup) and uncovered again: a
    // fade alone, the album keeps its place and size.
    void Hide(const std::string& id) override;
    void Show() override;
    void SetAlpha(bool shown);

private:
    // The header's state of the album is given back once, however it closes.
    void RevertHeader();

    Engine::Tween fade;
    bool headerPushed = false;
};

} // namespace Tamarind::UI
