#pragma once
// Kinds of match. Stored as its number; only OneVOne is ever started.

namespace Tamarind {

enum class MultiplayerGameType : int { COOP = 0, OneVOne = 1, WFriend = 2 };

} // namespace Tamarind
