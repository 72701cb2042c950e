/*
 * Builds and moves a row of progress items around the stored level. Create makes the nodes,
 * SetupRoutine waits for the game load, and Rebuild asks the plan for a window of models and makes
 * an item for each. Continue hands the play action to the current item, while Move marks finished
 * items as passed, slides the row and lets EndSlide wake the new current one. Models and item
 * references belong to the same build and are matched by Idx. The items are held weakly, so they
 * are checked before use.
 */
#include "meta/menu/strip/InGameProgressService.h"

#include "content/tour/Country.h"
#include "content/tour/WorldTourData.h"
#include "core/errors/DescriptiveError.h"
#include "core/language/Language.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LSh.h"
#include "core/ui/TweenShortcuts.h"
#include "core/ui/behaviours/LanguageChangeService.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "meta/MetaHooks.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/strip/ProgressItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

void ProgressPlay()
{
    if (auto* menu = MenuActionUtility::Find()) menu->Play();
}

InGameProgressService& InGameProgressService::Create(Node& parent)
{
    auto& band = parent.AddChild("ProgressStrip");
    band.Rect().Stretch();
    auto& service = band.AddComponent<InGameProgressService>();
    auto marker = [&](const char* name, float y) -> Node& {
        auto& node = band.AddChild(name);
        node.Rect().Place({0.5f, 0.5f}, {10, 10}, {0, y});
        return node;
    };
    service.originalPosition = marker("originalPosition", MainPositionY).Weak();
    service.gameEndPosition = marker("gameEndPosition", GameEndPositionY).Weak();

    // Two nodes, one inside the other, keep the two motions apart: MoveTo shifts the content up
    // and down, Move slides the row sideways, and killing the tween of one leaves the other
    // running.
    auto& content = band.AddChild("contentTransform");
    content.Rect().Stretch();
    service.contentTransform = content.Weak();
    auto& row = content.AddChild("progressTransform");
    row.Rect().SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({0, 0}).SetAnchoredPosition({RowLeft, 0});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    // Item width plus spacing gives a step of ItemSlot whatever the item's size: at a size of 130
    // the spacing would be 40, and 130 + 40 = 170.
    layout.SetSpacing(ItemSlot - ProgressItem::Size);
    layout.SetChildAlignment(Alignment::MiddleLeft);
    layout.SetChildControlSize(false, false);
    layout.SetChildForceExpand(false, false);
    service.layoutGroup = layout.Weak<HorizontalLayoutGroup>();
    service.progressTransform = row.Weak();
    return service;
}

void InGameProgressService::OnStarted()
{
    TamSingleton<InGameProgressService>::OnStarted();
    startPositionRecorded = false;
    StartRoutine(SetupRoutine());
    // A new language builds the strip again, in its words and its levels.
    CoreHooks::Current().RebuildProgressStrip = [] {
        if (auto* strip = InGameProgressService::Find()) strip->Setup();
    };
}

void InGameProgressService::OnDestroyed()
{
    CoreHooks::Current().RebuildProgressStrip = nullptr;
    TamSingleton<InGameProgressService>::OnDestroyed();
}

// Returns before the strip is rebuilt, which follows after the game load and the short delay. Call
// Rebuild for a build in the same step.
void InGameProgressService::Setup() { StartRoutine(SetupRoutine()); }

Routine InGameProgressService::SetupRoutine()
{
    co_await WaitForGameLoad(0);
    co_await Seconds{SetupDelay};
    Rebuild();
}

void InGameProgressService::Init()
{
    if (initialised) return;
    auto& tourCountries = MetaHooks::Current().TourCountries;
    const auto* countries = tourCountries ? tourCountries() : WorldTourData::CountryList();
    if (!countries) return; // tried again at the next build
    plan.countryStartLevels.clear();
    for (const auto* country : *countries)
        if (country && !dynamic_cast<const MasterCountry*>(country))
            plan.countryStartLevels.push_back(country->StartLevel());
    initialised = true;
}

// Clears what one build made but keeps initialised and the plan's start levels, which hold for
// later builds too.
void InGameProgressService::Restart()
{
    // After a slide the row stands shifted, and without this step a new build would start from
    // there. Before the first Move nothing was recorded and the row has not moved.
    if (auto* row = progressTransform.Get(); row && startPositionRecorded)
        row->Rect().SetAnchoredPosition(startPosition);
    for (auto& ref : currentProgressItems)
        if (auto* item = ref.Get()) item->GetNode().Destroy();
    currentProgressItems.clear();
    current = {};
    models.clear();
    sliding = false;
}

void InGameProgressService::Rebuild()
{
    Init();
    Restart();
    if (!initialised) {
        Log::Error("[InGameProgressService] no world tour data: the strip stays empty");
        return;
    }
    const int level = LSh::CurrentLevel();
    plan.hasQuestion = MetaHooks::Current().HasQuizQuestion;
    models = plan.Window(level);
    const auto found = ProgressStripPlan::CurrentOf(models, level);
    // Restart has already removed the old items, so without a current model the strip stays empty.
    if (!found) return;
    currentModel = *found;
    for (const auto& model : models) {
        // Idx decides the state, as one level can have several items: with a current Idx of 2, the
        // model with Idx 1 is passed and the one with Idx 3 is still ahead.
        auto& item =
            CreateNew(model.Type, model.Level, model.Idx == currentModel.Idx, model.Idx < currentModel.Idx, model.Idx);
        if (model.Idx == currentModel.Idx) current = item.Weak<ProgressItem>();
        currentProgressItems.push_back(item.Weak<ProgressItem>());
    }
    LayOut();
}

ProgressItem& InGameProgressService::CreateNew(ProgressItemType type, int level, bool isCurrent, bool isPassed, int idx)
{
    auto& item = ProgressItem::Create(*progressTransform);
    const auto self = Weak<InGameProgressService>();
    item.Setup(type, level, isCurrent, isPassed, idx, [self] {
        if (auto* service = self.Get()) service->LayOut();
    });
    return item;
}

void InGameProgressService::LayOut()
{
    // Laid out at once instead of in a later pass, because Move reads an item's position right
    // after this.
    if (auto* row = progressTransform.Get()) LayoutRebuilder::ForceRebuildImmediate(*row);
}

bool InGameProgressService::Covers(int level) const
{
    return std::any_of(models.begin(), models.end(), [level](const auto& m) { return m.Level == level; });
}

ProgressItem* InGameProgressService::Current()
{
    // Worked out from the stored level on each call, so it can differ from CurrentItem, which is
    // the one last set by a build, Move or UpdateCurrent.
    const auto model = ProgressStripPlan::CurrentOf(models, LSh::CurrentLevel());
    if (!model) return nullptr;
    for (auto& ref : currentProgressItems)
        if (auto* item = ref.Get(); item && item->Idx == model->Idx) return item;
    return nullptr;
}

void InGameProgressService::UpdateCurrent(int currentLevel)
{
    const auto model = ProgressStripPlan::CurrentOf(models, currentLevel);
    if (!model) return;
    currentModel = *model;
    for (auto& ref : currentProgressItems) {
        if (auto* item = ref.Get(); item && item->Idx == model->Idx) {
            item->IsCurrent = true;
            current = ref;
        }
    }
}

void InGameProgressService::Continue()
{
    // GiveRewards holds this lock while a gift is being paid, so a second press does nothing.
    if (MenuActionUtility::MenuLocked) return;
    const int level = LSh::CurrentLevel();
    // The stored level may have run past the built items (levels edited,
    // progress restored, several levels without a rebuild): build around it.
    if (!Covers(level)) Rebuild();
    const auto language = std::string(LanguageName(AS::Language));
    if (!current) {
        DescriptiveError::Log(fmt::format("Current progress item is null level:{} lang: {}", level, language),
                              "[InGameProgressService] Continue");
        UpdateCurrent(level);
        if (!current) {
            DescriptiveError::Log(
                fmt::format("Current progress item can not be updated level:{} lang: {}", level, language),
                "[InGameProgressService] Continue");
            ProgressPlay();
            return;
        }
    }
    if (current->Level < level) UpdateCurrent(level);
    current->Act();
}

void InGameProgressService::Move()
{
    auto* row = progressTransform.Get();
    if (!row) return;
    if (!startPositionRecorded) {
        // Recorded by the first Move, before its slide, so that Restart can put the row back here.
        startPosition = row->Rect().AnchoredPosition();
        startPositionRecorded = true;
    }
    const int level = LSh::CurrentLevel();
    if (!Covers(level)) Rebuild();
    current = {};
    const bool giftPaid = ProgressActed::Has(level, ProgressItemType::Gift);
    const auto model = ProgressStripPlan::CurrentOf(models, level);
    if (!model) return;
    currentModel = *model;

    std::vector<ProgressItem*> passed;
    for (auto& ref : currentProgressItems) {
        auto* item = ref.Get();
        if (!item) continue;
        if (item->Idx == currentModel.Idx) {
            item->IsCurrent = true;
            current = ref;
        } else if (!current || item->Level < level) {
            // Items in front of the current one come here while current is still empty; those
            // behind it only when their level is below the stored one.
            passed.push_back(item);
        }
    }
    // An item that had passed before returns at once, so only the newly finished ones fade.
    for (auto* item : passed) item->Passed();

    auto* anchor = !passed.empty() ? passed.back() : current.Get();
    if (!anchor) return;
    LayOut();
    // An anchor at x = 100 gives 60 + 100 - 100 = 60, the row's starting place; one at 270 gives
    // -110, which puts the row one slot of 170 further left.
    const float target = RowLeft + SlideTargetX - anchor->GetNode().Rect().LocalPosition().x;
    sliding = true;
    const auto self = Weak<InGameProgressService>();
    const bool change = current && (current->ItemType == ProgressItemType::CountryChange ||
                                    current->ItemType == ProgressItemType::LocationChange);
    Tweens::Kill(row);
    Tweens::AnchorPosX(*row, target, SlideSeconds)
        .SetDelay(SlideDelay)
        .SetEase(Ease::InOutQuad)
        .OnUpdate([self] {
            if (auto* service = self.Get()) service->LayOut();
        })
        .OnComplete([self, level, gift = change && !giftPaid] {
            if (auto* service = self.Get()) service->EndSlide(level, gift);
        });
}

void InGameProgressService::EndSlide(int level, bool giveGift)
{
    sliding = false;
    auto* item = current.Get();
    // The strip may have been rebuilt or moved on during the slide; an item of another level is
    // left alone, without gift or highlight.
    if (!item || item->Level != level) return;
    if (giveGift) item->GiveRewards();
    item->UpdateToActive();
}

void InGameProgressService::MoveTo(float y, float duration, bool ease)
{
    auto* content = contentTransform.Get();
    if (!content) return;
    // An earlier tween would go on pulling the content to its old height, so it ends first, also
    // before a direct set.
    Tweens::Kill(content);
    if (duration <= 0) {
        content->Rect().SetAnchoredPosition({content->Rect().AnchoredPosition().x, y});
        return;
    }
    auto tween = Tweens::AnchorPosY(*content, y, duration);
    if (ease) tween.SetEase(Ease::OutBack);
}

void InGameProgressService::ToMainPosition(float duration)
{
    if (auto* marker = originalPosition.Get()) MoveTo(marker->Rect().AnchoredPosition().y, duration, true);
}

void InGameProgressService::ToGameEndPosition(float duration)
{
    if (auto* marker = gameEndPosition.Get()) MoveTo(marker->Rect().AnchoredPosition().y, duration, false);
}

} // namespace Tamarind::UI
