#pragma once
// Audio: the sound ids of the game. A member's name is also the name of the
// clip that plays for it (compared exactly), so the list below is the list
// of clips the content build synthesises. Values count from 0 in this order
// and are never reordered: stored settings and tests name sounds by them.

#include <array>
#include <optional>
#include <string_view>

namespace Tamarind {

enum class Audio : int {
    None,
    Air,
    BKGMusic,
    BrillienceCollect,
    ButtonClick,
    CardsShuffle103,
    ChainSuccess,
    Coin,
    Coins4,
    CoinsAwarded,
    CollectStars,
    Correct,
    Counter,
    Counter2,
    Dices10,
    Dices7,
    Error1,
    Error2,
    Error3,
    Error4,
    FantasyPotionAlchemy09,
    GemClick1,
    GemClick10,
    GemClick11,
    GemClick12,
    GemClick13,
    GemClick2,
    GemClick3,
    GemClick4,
    GemClick5,
    GemClick6,
    GemClick7,
    GemClick8,
    GemClick9,
    GemCollect,
    GemSplash,
    GeneralClose,
    GeneralOpen,
    hint_used,
    Letter0,
    Letter1,
    Letter2,
    Letter3,
    Letter4,
    Letter5,
    Letter6,
    Letter7,
    Letter8,
    Letter9,
    LetterFoundClick,
    LetterReverse1,
    LetterReverse2,
    LetterReverse3,
    LetterReverse4,
    LetterReverse5,
    LetterReverse6,
    LetterReverse7,
    LetterReverse8,
    LetterReverse9,
    LevelComplete,
    LevelStart,
    LoadingSuccess,
    LoadingSuccessAlternative,
    MagicChimes1,
    MagicChimes10,
    MagicChimes2,
    MagicHappens,
    MiniGameNotFoundFinal,
    NewCountdown,
    NewCountdownGO,
    OneWordOpen,
    OpenAlternative,
    Pops3,
    Positive0,
    Positive1,
    Positive2,
    Positive3,
    Positive4,
    Positive5,
    PositiveLong,
    Pulse,
    ReturnToMenu,
    Special16,
    Special27,
    SpecialClick5,
    TileDeselected,
    TileSelected,
    UITight2,
    WaterGlass,
    Win,
    WinSound17,
    WordAlreadyFound,
    WordCorrect,
    WordExtra,
    WordInvalid,
    WQFail,
    WQSelect1,
    WQSelect2,
    WQSuccess,
    WQWait
};

inline constexpr int AudioCount = 100;

// "GeneralOpen" for Audio::GeneralOpen; "" outside the enum.
std::string_view AudioName(Audio id);
// The member of that exact name (case matters), if there is one.
std::optional<Audio> ParseAudio(std::string_view name);

} // namespace Tamarind
