#pragma once
// ScoresRepository: the score boards in the cloud. The boards are computed
// and written by the server from the players' match records, so the game's
// own writes complete at once and write nothing; they stay as the one place
// a direct upload would go.

#include "core/language/Language.h"
#include "core/records/Score.h"
#include "engine/Task.h"
#include "multiplayer/scores/NewScoreAlert.h"

namespace Tamarind {

class ScoresRepository {
public:
    static Engine::Task<void> PutScore(Score score, Language language);
    static Engine::Task<void> Alert(NewScoreAlert alert);
};

} // namespace Tamarind
