#pragma once
// Kinds of item on the main menu's progress strip. Stored as numbers in the
// strip's lists of items already acted on.

namespace Tamarind {

enum class ProgressItemType : int {
    None = 0,
    Normal = 1,
    Gift = 2,
    MiniGame = 3,
    CountryChange = 4,
    LocationChange = 5,
    WordQuiz = 6
};

} // namespace Tamarind
