#pragma once
// LocationPopupView: a place of the album seen whole. Its photograph fills
// the screen over the album and, two seconds later, its country and place
// names fade in; the close button fades it out and goes back to the album.
// A close is taken once: a second tap while it fades out would otherwise
// close the album under it too. Main thread.

#include "content/pictures/BackgroundImage.h"
#include "core/navigation/PopupView.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace Tamarind {
class BackgroundAnimation;
class Location;
} // namespace Tamarind

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LocationPopupView : public PopupView<LocationPopupView> {
public:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float FadeOutSeconds = 0.2f;
    static constexpr float NamesDelay = 2;
    static constexpr float NamesFadeSeconds = 1.5f;

    // Scene parts.
    Engine::Ref<Engine::Node> wrapper;
    Engine::Ref<Engine::Node> titlePosition;
    Engine::Ref<Engine::Node> textPosition;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Build(Engine::Node& content);

    void OnShown() override;
    void OnHidden() override;

    using PopupView<LocationPopupView>::Initialize;
    // Shows the location; called right after the popup opens.
    void Initialize(const Location& location);
    void Close();
    Routine SetTexts();
    // The country name of a location whose picture record has none: its
    // English name read as a text key, else as it stands. Throws
    // std::runtime_error when the location has no country name at all.
    std::string GetCountry() const;

    const Location* ShownLocation() const { return location; }
    BackgroundAnimation* CurrentLayer() const { return current.Get(); }
    bool Exiting() const { return exit; }

private:
    void ClearNames();

    const Location* location = nullptr;
    Engine::Ref<BackgroundAnimation> current;
    BackgroundImage data;
    std::vector<Engine::Ref<Engine::Node>> names;
    bool exit = false;
    Engine::Tween fade;
    Engine::ScopedConnection closeConnection;
};

} // namespace Tamarind::UI
