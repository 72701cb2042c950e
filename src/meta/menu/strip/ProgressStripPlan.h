#pragma once
// ProgressStripPlan: which items the progress strip shows for a window of
// levels, and which of a level's items is the current one. Plain rules, no
// scene: the strip view asks them on every rebuild and after every level.
//
// Each level has one main item (a new country, a new location, or a plain
// level) and, on quiz levels with a question laid on them, a word-quiz item
// before it. The player's acted list of a level (what was already done
// there, and whether its gift was paid) decides the current item.

#include "core/records/ProgressItemType.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tamarind::UI {

struct ProgressItemModel {
    int Level = 0;
    ProgressItemType Type = ProgressItemType::None;
    // Position in the strip's sequence, unique across one build.
    int Idx = 0;
    bool operator==(const ProgressItemModel&) const = default;
};

// The acted list of a level in the current language: the item types the
// player has acted on there, and Gift once its gift was paid. Stored as a
// list of numbers per language and level; absent reads as empty.
namespace ProgressActed {
std::optional<std::vector<ProgressItemType>> Read(int level);
std::vector<ProgressItemType> Get(int level);
bool Has(int level, ProgressItemType type);
// Normal is never recorded; a type already there is not added twice.
void Add(ProgressItemType type, int level);
} // namespace ProgressActed

class ProgressStripPlan {
public:
    // Items kept after the current one.
    static constexpr int Buffer = 11;
    static constexpr int QuizEvery = 5;
    static constexpr int QuizRemainder = 3;

    // Start level of every tour country (the challenge places excluded).
    std::vector<int> countryStartLevels;
    // Whether a quiz question is laid on a level; none when empty.
    std::function<bool(int level)> hasQuestion;

    // The models of one level, numbered from count on.
    std::vector<ProgressItemModel> GetProgressItemTypes(int level, int count) const;
    // The type of a level's current item among its models, by the acted list:
    // the untouched type of best priority; when all are acted, the country or
    // location change stays current; None when neither is there.
    static ProgressItemType GetCurrentModel(const std::vector<ProgressItemModel>& types,
                                            const std::vector<ProgressItemType>& acted);
    // Lower is chosen first.
    static int Priority(ProgressItemType type);

    // The first model of level whose type is that level's current type.
    static std::optional<ProgressItemModel> CurrentOf(const std::vector<ProgressItemModel>& models, int level);

    // The window around level: the models of one level below it to Buffer
    // levels above it, kept from one before the current item to Buffer after
    // it. Empty when the level has no current item.
    std::vector<ProgressItemModel> Window(int level) const;
};

} // namespace Tamarind::UI
