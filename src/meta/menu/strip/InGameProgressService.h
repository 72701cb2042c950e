#pragma once
// InGameProgressService: the progress strip on the main menu — one round
// item per coming level, plus an item where a level brings a new country, a
// new location or a word quiz. It shows what the play button will do next,
// carries the gold gift of each new location and country, and slides on
// after every finished level. The strip never runs out: when the stored
// level leaves the window of built items, it is built again around it.
//
// What an item leads to beyond the next level (the word quiz, the location
// splash, the world map, the mini game) is asked for through the static
// signals below; whoever shows those steps listens. Without a quiz question
// on a level there is no quiz item there.

#include "core/component/TamSingleton.h"
#include "core/records/ProgressItemType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "meta/menu/strip/ProgressStripPlan.h"

#include <functional>
#include <vector>

namespace Tamarind {
class Country;
}

namespace Tamarind::Engine {
class HorizontalLayoutGroup;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class ProgressItem;

class InGameProgressService : public TamSingleton<InGameProgressService> {
public:
    static constexpr float ItemSlot = 170;        // the row's step from item to item
    // The first slot's left edge in the band: far enough in that a current
    // item's glow stays clear of the screen's edge.
    static constexpr float RowLeft = 60;
    static constexpr float SlideSeconds = 1.0f;
    static constexpr float SlideDelay = 1.0f;
    static constexpr float MainPositionY = 0;     // the band's own place on the menu
    static constexpr float GameEndPositionY = 620; // higher, above the level-complete panel
    static constexpr float SetupDelay = 0.01f;
    // Where the last passed item (or the current one) slides to, in the
    // row's space: the first slot's centre, where a fresh build puts it.
    static constexpr float SlideTargetX = 100;

    // Asked for by the items; nothing happens without a listener.
    static inline Engine::Signal<> ChangeCountryRequested;
    static inline Engine::Signal<> ChangeLocationRequested;
    // The quiz questions, the splashes and the tour's countries come
    // through MetaHooks.

    // Builds the strip across parent (a band on the main menu) and returns it
    // with every scene setting in place.
    static InGameProgressService& Create(Engine::Node& parent);

    // Scene settings.
    Engine::Ref<Engine::Node> originalPosition;
    Engine::Ref<Engine::Node> gameEndPosition;
    Engine::Ref<Engine::Node> progressTransform;
    Engine::Ref<Engine::Node> contentTransform;
    Engine::Ref<Engine::HorizontalLayoutGroup> layoutGroup;

    void OnStarted() override;
    void OnDestroyed() override;

    // Builds the strip again around the stored level.
    void Setup();
    Routine SetupRoutine();
    // The view of the current item of the stored level; null when there is none.
    ProgressItem* Current();
    // The main play action.
    void Continue();
    // The step forward after a finished level.
    void Move();
    // The strip's height on the main menu, and over the level-complete popup.
    void ToMainPosition(float duration);
    void ToGameEndPosition(float duration);

    // The build itself, at once: the items of the window around the stored level.
    void Rebuild();
    void Init();
    void Restart();
    void UpdateCurrent(int currentLevel);
    ProgressItem& CreateNew(ProgressItemType type, int level, bool isCurrent, bool isPassed, int idx);

    const std::vector<ProgressItemModel>& Models() const { return models; }
    const std::vector<Engine::Ref<ProgressItem>>& Items() const { return currentProgressItems; }
    ProgressItem* CurrentItem() const { return current.Get(); }
    bool IsSliding() const { return sliding; }

private:
    bool Covers(int level) const;
    void LayOut();
    void MoveTo(float y, float duration, bool ease);
    void EndSlide(int level, bool giveGift);

    std::vector<Engine::Ref<ProgressItem>> currentProgressItems;
    Engine::Ref<ProgressItem> current;
    ProgressItemModel currentModel;
    Engine::Vec2 startPosition;
    bool startPositionRecorded = false;
    bool initialised = false;
    bool sliding = false;
    ProgressStripPlan plan;
    std::vector<ProgressItemModel> models;
};

// Opens the next campaign level (the menu's play action).
void ProgressPlay();
// After a gift: the splash when one is due, else the next level.
void ProgressPlayAfterGift(ProgressItemType type);

} // namespace Tamarind::UI
