#pragma once
// The state of a language's downloaded levelset, stored per language.

namespace Tamarind {

enum class LevelsetStatus : int {
    NotExists = 0,
    Downloading = 1,
    Healty = 2,
    Unhealty = 3,
    UnknownError = 4,
    NotAsked = 5
};

} // namespace Tamarind
