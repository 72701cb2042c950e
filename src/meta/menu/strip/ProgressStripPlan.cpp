/*
 * Works out which models the strip holds and which is current, from plain numbers and the saved
 * acted lists. Window numbers the models of neighbouring levels in one running sequence, CurrentOf
 * finds the asked level's current model through GetCurrentModel and ProgressActed, and the
 * sequence is then cut around it. The plan only reads the store; ProgressActed::Add is the writer
 * here, and recording a type is what moves the current item on within a level.
 */
#include "meta/menu/strip/ProgressStripPlan.h"

#include "content/tour/WorldTourData.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <algorithm>

namespace Tamarind::UI {

namespace ProgressActed {

namespace {
std::string KeyOf(int level) { return SKe::ActedProgressItems.KeyByLanguageLevel(AS::Language, level); }
} // namespace

std::optional<std::vector<ProgressItemType>> Read(int level)
{
    return LS::Get<std::optional<std::vector<ProgressItemType>>>(KeyOf(level), std::nullopt);
}

std::vector<ProgressItemType> Get(int level) { return Read(level).value_or(std::vector<ProgressItemType>{}); }

bool Has(int level, ProgressItemType type)
{
    auto acted = Get(level);
    return std::find(acted.begin(), acted.end(), type) != acted.end();
}

void Add(ProgressItemType type, int level)
{
    // Because Normal stays unrecorded, GetCurrentModel finds a plain level's own item untouched
    // however often it is played.
    if (type == ProgressItemType::Normal) return;
    auto acted = Get(level);
    if (std::find(acted.begin(), acted.end(), type) != acted.end()) return;
    acted.push_back(type);
    LS::Set<std::optional<std::vector<ProgressItemType>>>(KeyOf(level), acted);
}

} // namespace ProgressActed

std::vector<ProgressItemModel> ProgressStripPlan::GetProgressItemTypes(int level, int count) const
{
    std::vector<ProgressItemModel> made;
    // The size is read before the push, so with count 4 a quiz gets Idx 4 and the main item after
    // it Idx 5.
    auto add = [&](ProgressItemType type) { made.push_back({level, type, count + static_cast<int>(made.size())}); };
    // Levels 3, 8, 13 and so on qualify. hasQuestion is tested first because calling an empty
    // std::function throws.
    if (level > 1 && level % QuizEvery == QuizRemainder && hasQuestion && hasQuestion(level))
        add(ProgressItemType::WordQuiz);
    const bool countryStart =
        level > 1 && std::find(countryStartLevels.begin(), countryStartLevels.end(), level) != countryStartLevels.end();
    // A level that starts both a country and a location gets the country change alone.
    if (countryStart) add(ProgressItemType::CountryChange);
    else if (level >= 2 && level % WorldTourData::LevelCountForLocation == 1) add(ProgressItemType::LocationChange);
    else add(ProgressItemType::Normal);
    return made;
}

int ProgressStripPlan::Priority(ProgressItemType type)
{
    switch (type) {
    case ProgressItemType::Gift: return 1;
    case ProgressItemType::MiniGame: return 2;
    case ProgressItemType::WordQuiz: return 3;
    case ProgressItemType::CountryChange: return 4;
    case ProgressItemType::LocationChange: return 5;
    case ProgressItemType::Normal: return 6;
    default: return 100;
    }
}

ProgressItemType ProgressStripPlan::GetCurrentModel(const std::vector<ProgressItemModel>& types,
                                                    const std::vector<ProgressItemType>& acted)
{
    auto isActed = [&](ProgressItemType t) { return std::find(acted.begin(), acted.end(), t) != acted.end(); };
    auto holds = [&](ProgressItemType t) {
        return std::any_of(types.begin(), types.end(), [t](const ProgressItemModel& m) { return m.Type == t; });
    };
    // On a quiz level that starts a country, an empty acted list gives WordQuiz (3 beats 4), a
    // list with WordQuiz gives CountryChange, and with both acted the fallback below keeps
    // CountryChange.
    std::optional<ProgressItemType> best;
    for (const auto& model : types) { // in Idx order: the first of equal priority wins
        if (isActed(model.Type)) continue;
        if (!best || Priority(model.Type) < Priority(*best)) best = model.Type;
    }
    if (best) return *best;
    if (holds(ProgressItemType::CountryChange)) return ProgressItemType::CountryChange;
    if (holds(ProgressItemType::LocationChange)) return ProgressItemType::LocationChange;
    return ProgressItemType::None;
}

std::optional<ProgressItemModel> ProgressStripPlan::CurrentOf(const std::vector<ProgressItemModel>& models, int level)
{
    std::vector<ProgressItemModel> ofLevel;
    for (const auto& model : models)
        if (model.Level == level) ofLevel.push_back(model);
    std::sort(ofLevel.begin(), ofLevel.end(), [](const auto& a, const auto& b) { return a.Idx < b.Idx; });
    const auto type = GetCurrentModel(ofLevel, ProgressActed::Get(level));
    for (const auto& model : ofLevel)
        if (model.Type == type) return model;
    return std::nullopt;
}

std::vector<ProgressItemModel> ProgressStripPlan::Window(int level) const
{
    std::vector<ProgressItemModel> models;
    // Each level yields at least one model, so Buffer levels above are enough for Buffer items
    // after the current one. For level 7 with a question on 8, level 6 gets Idx 0, 7 gets 1, and 8
    // gets 2 and 3; Idx 0 to 12 are kept.
    for (int i = std::max(level - 1, 1); i <= level + Buffer; ++i) {
        auto made = GetProgressItemTypes(i, static_cast<int>(models.size()));
        models.insert(models.end(), made.begin(), made.end());
    }
    const auto current = CurrentOf(models, level);
    if (!current) return {};
    std::erase_if(
        models, [&](const ProgressItemModel& m) { return m.Idx < current->Idx - 1 || m.Idx > current->Idx + Buffer; });
    return models;
}

} // namespace Tamarind::UI
