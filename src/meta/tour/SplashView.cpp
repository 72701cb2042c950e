/*
 * Plays the greeting as coroutines over the node tree that Build makes. LocationSequence fetches
 * three pictures, fills a row of layers and zooms and pans across it; CountrySequence runs the
 * world map and then shows a single picture. Both end in NamesAndExit, which waits for a tap or
 * the clock and starts the level. The parts are held by weak references that are looked up again
 * after waits, and a tap reaches the running routine through skip, which Click sets and the waits
 * poll.
 */
#include "meta/tour/SplashView.h"

#include "content/pictures/AppBackground.h"
#include "content/pictures/BackgroundImageService.h"
#include "content/tour/Location.h"
#include "core/background/BackgroundAnimation.h"
#include "core/background/BackgroundView.h"
#include "core/background/CanvasService.h"
#include "core/localisation/TextNames.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/TweenShortcuts.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/blocks/WordBlocksGameView.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/MenuView.h"
#include "meta/tour/FlashText.h"
#include "meta/tour/WorldMap.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
// Where the names and the play button stand, as shares of the screen from
// its bottom: over the darker foot of the picture's gradient.
constexpr Vec2 TitlePlace{0.5f, 0.34f};
constexpr Vec2 TextPlace{0.5f, 0.28f};
constexpr float PlayButtonY = 0.14f;
constexpr Vec2 PlayButtonSize{620, 170};

double Now(const Node& node) { return node.GetScene().Time().time; }
} // namespace

bool SplashView::ShouldChangeLocation()
{
    // With 7 stored, level 8 gives true while levels 7 and 5 give false, so going back never
    // brings this splash.
    return LS::Get(SKe::ProgressAnimationPlayedFor) < LSh::CurrentLevel() && Bootstrap::IsSinglePlayer();
}

bool SplashView::ShouldChangeCountry()
{
    // With 7 stored, levels 8 and 5 both give true and only 7 gives false. Whenever the location
    // splash is due this holds too, so a caller has to choose between them by something else.
    return LS::Get(SKe::ProgressAnimationPlayedFor) != LSh::CurrentLevel() && Bootstrap::IsSinglePlayer();
}

void SplashView::Build(Node& content)
{
    auto& group = content.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    canvasGroup = group.Weak<CanvasGroup>();

    // Behind the row, what the zoomed-out pictures lie on.
    auto& backdrop = content.AddChild("canvas");
    backdrop.Rect().Stretch();
    backdrop.AddComponent<Image>().SetColor(Theme::Navy);

    auto& slide = content.AddChild("wrapper");
    slide.Rect().Stretch();
    wrapper = slide.Weak();
    auto& row = slide.AddChild("layout");
    row.Rect().Stretch();
    layers = row.Weak();

    auto& shade = content.AddChild("gradient");
    shade.Rect().Stretch();
    auto& shadeImage = shade.AddComponent<RawImage>();
    shadeImage.SetColor(Theme::NoColor);
    shadeImage.SetRaycastTarget(false);
    gradient = shadeImage.Weak<RawImage>();

    auto& title = content.AddChild("titlePosition");
    title.Rect().Place(TitlePlace, {0, 0});
    titlePosition = title.Weak();
    auto& text = content.AddChild("textPosition");
    text.Rect().Place(TextPlace, {0, 0});
    textPosition = text.Weak();

    auto& tapArea = content.AddChild("buttonSplash");
    tapArea.Rect().Stretch();
    tapArea.AddComponent<Image>().SetColor(Color::Clear());
    auto& tap = tapArea.AddComponent<Button>();
    tapArea.SetActive(false);
    buttonSplash = tap.Weak<Button>();

    auto& play = Ui::PrimaryButton(content, "buttonPlay", TextNames::PlayText, {}, PlayButtonSize);
    play.Rect().Place({0.5f, PlayButtonY}, PlayButtonSize);
    buttonPlayCanvas = play.GetNode().AddComponent<CanvasGroup>().Weak<CanvasGroup>();
    play.GetNode().SetActive(false);
    buttonPlay = play.Weak<Button>();
}

void SplashView::OnShown()
{
    if (auto* nav = Navigation()) nav->DisableBodyClose();
    const auto self = Weak<SplashView>();
    auto click = [self] {
        if (auto* splash = self.Get()) splash->Click();
    };
    if (auto* tap = buttonSplash.Get()) {
        splashClick = tap->OnClick.ConnectScoped(click);
        tap->GetNode().SetActive(false);
    }
    if (auto* play = buttonPlay.Get()) {
        playClick = play->OnClick.ConnectScoped(click);
        play->GetNode().SetActive(false);
    }
    if (auto* playGroup = buttonPlayCanvas.Get()) playGroup->SetAlpha(0);
    skip = false;
}

void SplashView::OnHidden()
{
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
    // Assigning an empty connection drops the old one, so no click reaches a hidden view; OnShown
    // connects afresh.
    splashClick = {};
    playClick = {};
    if (auto* tap = buttonSplash.Get()) tap->GetNode().SetActive(false);
    if (auto* play = buttonPlay.Get()) play->GetNode().SetActive(false);
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
}

void SplashView::Click() { skip = true; }

void SplashView::ChangeLocation()
{
    // Both kinds of splash share this one handle, so a country splash is also refused while a
    // location splash runs.
    if (!sequence.IsRunning()) sequence = StartRoutine(LocationSequence());
}

void SplashView::ChangeCountry()
{
    if (!sequence.IsRunning()) sequence = StartRoutine(CountrySequence());
}

void SplashView::SizeLayers()
{
    auto* canvas = CanvasService::Find();
    if (!canvas) return;
    for (const auto& layer : allImages)
        if (auto* l = layer.Get()) l->SetScreenSize(canvas->ScreenHeight, canvas->ScreenWidth);
    PlaceLayers();
}

void SplashView::PlaceLayers()
{
    // For widths of 1000 at scales 0.5, 0.5, 0.5, 0.7 and 0.5 the total is 2700 plus four gaps of
    // 60, so 2940. The row starts at -1470 and the fourth layer is centred at 560.
    float total = LayerSpacing * static_cast<float>(allImages.size() - 1);
    for (const auto& layer : allImages)
        if (auto* l = layer.Get()) total += l->Rect().Size().x * l->Rect().LocalScale().x;
    float left = -total / 2;
    for (const auto& layer : allImages) {
        auto* l = layer.Get();
        if (!l) continue;
        const float width = l->Rect().Size().x * l->Rect().LocalScale().x;
        // When one layer grows, its left edge moves left by half the growth and its half width
        // gains the same amount, so its own centre stays put. That is what lets LocationSequence
        // zoom into a layer it has already panned to.
        l->Rect().SetAnchoredPosition({left + width / 2, 0});
        left += width + LayerSpacing;
    }
}

void SplashView::CreateImages()
{
    auto* row = layers.Get();
    // The layers are made on the first call only; later splashes reuse them, and the lines below
    // undo the scales and the pan that the last run left.
    if (allImages.empty() && row) {
        for (int i = 0; i < LayerCount; ++i) {
            auto& layer = BackgroundAnimation::Create(*row, "image" + std::to_string(i));
            layer.GetNode().Rect().Place({0.5f, 0.5f}, {CanvasService::ImageWidth, CanvasService::ImageHeight});
            layer.GetNode().AddComponent<RectMask>();
            allImages.push_back(layer.Weak<BackgroundAnimation>());
        }
        if (auto* canvas = CanvasService::Find())
            sizeChange = canvas->OnSizeUpdated.ConnectScoped([this](float, float) { SizeLayers(); });
    }
    for (const auto& layer : allImages)
        if (auto* l = layer.Get()) l->Rect().SetLocalScale(1);
    // Comes after the scales are back to 1, since PlaceLayers works from scaled widths. Five equal
    // layers put index 2 at x = 0, in view while the wrapper is at 0.
    SizeLayers();
    if (auto* slide = wrapper.Get()) slide->Rect().SetAnchoredPosition({0, 0});
}

void SplashView::SetImages(const std::optional<BackgroundImage>& previous,
                           const std::optional<BackgroundImage>& current, const std::optional<BackgroundImage>& next)
{
    if (allImages.size() < LayerCount) return;
    // The two left-hand layers carry no picture. The three given go to indices 2, 3 and 4, so the
    // first of them is what the screen shows before any pan.
    for (int i : {0, 1})
        if (auto* l = allImages[i].Get()) l->Remove(0);
    auto* canvas = CanvasService::Find();
    const float width = canvas ? canvas->ExpectedWidth : CanvasService::ImageWidth;
    const float height = canvas ? canvas->ExpectedHeight : CanvasService::ImageHeight;
    const std::optional<BackgroundImage>* pictures[] = {&previous, &current, &next};
    for (int i = 0; i < 3; ++i) {
        const auto& picture = *pictures[i];
        auto* l = allImages[i + 2].Get();
        if (picture && l) l->SetTexture(picture->ImageTexture, width, height, 1);
    }
}

Routine SplashView::Download(const Location& location)
{
    auto* nav = Navigation();
    if (nav) nav->ShowProgressBar();
    auto* service = Services::BackgroundImageService::Find();
    if (!service) co_return;
    auto download = service->DownloadForce(LSh::CurrentLevel(), location);
    // Goes on after at most 6 seconds whether or not the picture has come; Fetch finds out by
    // asking again.
    co_await WaitForTask(download, DownloadSeconds);
    service->DownloadBefore();
}

// The result goes through a pointer, so its target must outlive the routine; LocationSequence
// passes its own locals and awaits each call, which keeps them alive.
Routine SplashView::Fetch(int level, BackgroundImage* picture)
{
    *picture = AppBackground::GetForSinglePlayerLevel(level);
    if (!picture->ImageTexture.empty() || !picture->Location) co_return;
    co_await Download(*picture->Location);
    co_await NextFrame{};
    *picture = AppBackground::GetForSinglePlayerLevel(level);
}

void SplashView::ShowGradient(const BackgroundImage& picture)
{
    if (auto* shade = gradient.Get()) {
        shade->SetTexture(picture.Gradient);
        shade->SetColor(Theme::White);
    }
}

void SplashView::DestroyNames(Node& root)
{
    // Gathered first and destroyed after, so the tree does not change while it is searched.
    // Callers pass the scene's root, so names made outside this view go too.
    std::vector<FlashText*> names;
    root.GetComponentsInChildren(names, true);
    for (auto* name : names) name->GetNode().Destroy();
}

Routine SplashView::LocationSequence()
{
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
    CreateImages();
    currentLevel = LSh::CurrentLevel();
    BackgroundImage previous, current, next;
    co_await Fetch(currentLevel - 1, &previous);
    co_await Fetch(currentLevel, &current);
    co_await Fetch(currentLevel + NextLocationLevels, &next);

    if (auto* nav = Navigation()) nav->HideProgressBar();
    // Stored only once the fetches are over, so quitting during a download leaves the splash still
    // due.
    LS::Set(SKe::ProgressAnimationPlayedFor, currentLevel);
    SetImages(previous, current, next);
    if (auto* group = canvasGroup.Get()) TweenShortcuts::FadeTo(*group, 1, FadeInSeconds);
    co_await Seconds{FadeInSeconds};

    if (auto* header = HeaderView::Find()) header->HideAll();
    Bootstrap::GameMode = GameMode::SinglePlayer;
    DestroyNames(GetScene().Root());
    ShowGradient(current);
    co_await NextFrame{};
    co_await Seconds{SettleSeconds};

    // Out of the last location's picture...
    const auto layout = [this] { PlaceLayers(); };
    // Layer 3 holds the new picture and stays larger than the rest. One layout callback is enough,
    // since PlaceLayers lays out the whole row.
    for (int i = 0; i < LayerCount; ++i) {
        auto* l = allImages[i].Get();
        if (!l) continue;
        const float scale = i == 3 ? ZoomOutCurrentScale : ZoomOutScale;
        if (i == 4) TweenShortcuts::ScaleTo(l->GetNode(), scale, ZoomOutSeconds, layout);
        else Tweens::Scale(l->GetNode(), scale, ZoomOutSeconds);
    }
    // The tweens take 0.8 s of this second, so the row is at rest before layer 3's position is
    // read as the pan's target; read earlier, it would be a spot the layer is still leaving.
    co_await Seconds{ZoomOutWait};
    // ...across to the new one...
    if (auto* slide = wrapper.Get(); slide && allImages[3])
        Tweens::AnchorPosX(*slide, -allImages[3]->Rect().AnchoredPosition().x, PanSeconds);
    co_await Seconds{PanWait};
    // ...and into it.
    if (auto* l = allImages[3].Get()) TweenShortcuts::ScaleTo(l->GetNode(), 1, ZoomInSeconds, layout);
    co_await Seconds{ZoomInWait};

    if (auto* menu = MenuView::Find()) menu->HideAll();
    if (auto* background = BackgroundView::Find()) background->RemoveAnimation(MenuFadeSeconds);
    co_await NamesAndExit(current);
}

Routine SplashView::CountrySequence()
{
    DestroyNames(GetScene().Root());
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
    if (auto* header = HeaderView::Find()) header->HideAll();
    CreateImages();
    currentLevel = LSh::CurrentLevel();
    const auto previous = AppBackground::GetForSinglePlayerLevel(currentLevel - 1);
    const auto current = AppBackground::GetForSinglePlayerLevel(currentLevel);
    LS::Set(SKe::ProgressAnimationPlayedFor, currentLevel);
    // The pictures above are read without Fetch, so this splash does not wait for a download. The
    // new one goes in the first slot, layer 2, which stands in the middle, so no pan is needed.
    SetImages(current, std::nullopt, std::nullopt);

    auto* nav = Navigation();
    WorldMap* map = nullptr;
    if (nav && previous.Location && current.Location) {
        nav->OpenPopup<WorldMap>();
        map = WorldMap::Find();
        // A country the map does not know gets no flight (the map says so).
        if (map && !map->Setup(previous.Location->CountryName(), current.Location->CountryName())) {
            map->ClosePopup();
            map = nullptr;
        }
    }
    if (map) {
        co_await Seconds{MapOpenWait};
        if (auto* menu = MenuView::Find()) menu->HideAll();
        if (auto* header = HeaderView::Find()) header->HideAll();
        // Looked up again after each wait, because the map may have closed in the meantime.
        if (auto* flying = WorldMap::Find()) flying->Move();
        if (auto* background = BackgroundView::Find()) background->RemoveAnimation(MenuFadeSeconds);
        // The flight spends 0.5 s on its line delay and 4 s travelling, so the map starts to close
        // 0.5 s after it arrives.
        co_await Seconds{FlightWait};
        if (auto* flown = WorldMap::Find()) flown->Close();
    } else {
        if (auto* menu = MenuView::Find()) menu->HideAll();
        if (auto* background = BackgroundView::Find()) background->RemoveAnimation(MenuFadeSeconds);
    }
    if (auto* group = canvasGroup.Get()) TweenShortcuts::FadeTo(*group, 1, FadeInSeconds);
    co_await Seconds{FadeInSeconds};

    Bootstrap::GameMode = GameMode::SinglePlayer;
    DestroyNames(GetScene().Root());
    ShowGradient(current);
    co_await NextFrame{};
    co_await Seconds{SettleSeconds};
    co_await NamesAndExit(current);
}

// The picture is taken by value: the coroutine keeps its own copy across its waits, whatever
// happens to the caller's.
Routine SplashView::NamesAndExit(BackgroundImage current)
{
    if (auto* at = titlePosition.Get()) FlashText::Create(*at, TitleSize).FadeIn(current.LocationName);
    if (auto* at = textPosition.Get()) FlashText::Create(*at, PlaceSize).FadeIn(current.LocationExplanation);
    NamesShown();
    // Both limits count from this one moment: the button comes at 4 s and the level starts at 10
    // s, not at 14.
    const double start = Now(GetNode());
    skip = false;
    if (auto* tap = buttonSplash.Get()) tap->GetNode().SetActive(true);

    // A tap at 2 s ends this wait with skip set, and the play button is never shown. With no tap
    // it ends at 4 s.
    co_await WaitCondition{[this, start] { return skip || Now(GetNode()) - start >= PlayButtonAfter; }};
    if (!skip) {
        if (auto* play = buttonPlay.Get()) play->GetNode().SetActive(true);
        if (auto* playGroup = buttonPlayCanvas.Get()) TweenShortcuts::FadeTo(*playGroup, 1, PlayButtonFadeSeconds);
        co_await WaitCondition{[this, start] {
            if (Now(GetNode()) - start > StartAfter) skip = true;
            return skip;
        }};
    }

    DestroyNames(GetScene().Root());
    if (auto* tap = buttonSplash.Get()) tap->GetNode().SetActive(false);
    if (auto* play = buttonPlay.Get()) play->GetNode().SetActive(false);
    if (auto* playGroup = buttonPlayCanvas.Get()) playGroup->SetAlpha(0);
    if (auto* group = canvasGroup.Get()) TweenShortcuts::FadeTo(*group, 0, FadeOutSeconds);
    if (auto* board = Blocks::WordBlocksGameView::Find()) board->Instant = true;
    // The play action closes every popup, this one too, as the level opens.
    if (auto* menu = MenuActionUtility::Find()) menu->Play();
    co_await Seconds{FadeOutSeconds};
    // Closes the popups also when there was no MenuActionUtility to do it.
    CloseAllPopups();
}

} // namespace Tamarind::UI
