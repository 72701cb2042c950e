#pragma once
// SplashView: the full-screen greeting of a new place on the world tour,
// before its first level. The location splash zooms out of the last
// location's photograph, pans to the new one and zooms in on it; the country
// splash first flies the world map from the old country to the new one. Then
// the country and place names fade in; a tap, or ten seconds, starts the
// level, and the play button shows after four.
//
// A splash plays once a level: the level is stored as played before the
// names show, so a quit at any moment never shows it twice, and a level
// lowered below the stored one (the developers' panel) brings the country
// splash back. Photographs not on disk are fetched first, each for at most
// 6 s; one still missing leaves its layer empty. The back key does nothing
// while the splash runs, and no other control shows over it.

#include "content/pictures/BackgroundImage.h"
#include "core/navigation/PopupView.h"
#include "engine/Signal.h"

#include <optional>
#include <vector>

namespace Tamarind {
class BackgroundAnimation;
class Location;
} // namespace Tamarind

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class RawImage;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class SplashView : public PopupView<SplashView> {
public:
    static constexpr int LayerCount = 5;
    static constexpr float LayerSpacing = 60;
    static constexpr int NextLocationLevels = 5;
    static constexpr float DownloadSeconds = 6;
    static constexpr float FadeInSeconds = 0.6f;
    static constexpr float FadeOutSeconds = 0.4f;
    static constexpr float SettleSeconds = 0.5f;
    static constexpr float ZoomOutScale = 0.5f;
    static constexpr float ZoomOutCurrentScale = 0.7f;
    static constexpr float ZoomOutSeconds = 0.8f;
    static constexpr float ZoomOutWait = 1;
    static constexpr float PanSeconds = 0.6f;
    static constexpr float PanWait = 0.8f;
    static constexpr float ZoomInSeconds = 0.6f;
    static constexpr float ZoomInWait = 0.7f;
    static constexpr float MenuFadeSeconds = 0.4f;
    static constexpr float MapOpenWait = 1;
    static constexpr float FlightWait = 5;
    static constexpr float PlayButtonAfter = 4;
    static constexpr float PlayButtonFadeSeconds = 0.5f;
    static constexpr float StartAfter = 10;
    static constexpr float TitleSize = 120;
    static constexpr float PlaceSize = 68;

    // Whether the location splash is due: a level above the one last played
    // for, in single-player mode.
    static bool ShouldChangeLocation();
    // Whether the country splash is due: any other level than the one last
    // played for, in single-player mode.
    static bool ShouldChangeCountry();

    // Raised as the names start to show (the splash has been stored as played).
    static inline Engine::Signal<> NamesShown;

    // Scene parts.
    Engine::Ref<Engine::Node> wrapper;
    Engine::Ref<Engine::Node> layers;
    Engine::Ref<Engine::RawImage> gradient;
    Engine::Ref<Engine::Node> titlePosition, textPosition;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> buttonSplash, buttonPlay;
    Engine::Ref<Engine::CanvasGroup> buttonPlayCanvas;
    std::vector<Engine::Ref<BackgroundAnimation>> allImages;
    int currentLevel = 0;
    bool skip = false;

    void Build(Engine::Node& content);

    // The two sequences; the caller opens the splash first. A request while
    // one runs is ignored.
    void ChangeLocation();
    void ChangeCountry();
    // The player's tap: the level starts.
    void Click();

    void CreateImages();
    void SetImages(const std::optional<BackgroundImage>& previous, const std::optional<BackgroundImage>& current,
                   const std::optional<BackgroundImage>& next);
    Routine Download(const Location& location);

    void OnShown() override;
    void OnHidden() override;
    void OnBackClick() override {}

private:
    Routine LocationSequence();
    Routine CountrySequence();
    Routine NamesAndExit(BackgroundImage current);
    // Picture of a level, fetched first when its photograph is missing.
    Routine Fetch(int level, BackgroundImage* picture);
    // Lays the layers out in a row by their scaled widths, centred.
    void PlaceLayers();
    void SizeLayers();
    void ShowGradient(const BackgroundImage& picture);
    static void DestroyNames(Engine::Node& root);

    Engine::ScopedConnection splashClick, playClick, sizeChange;
    RoutineHandle sequence;
};

} // namespace Tamarind::UI
