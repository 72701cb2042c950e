/*
 * Hands back completed tasks and ignores the arguments, so a flush passes through all its steps.
 */
#include "multiplayer/scores/ScoresRepository.h"

namespace Tamarind {

Engine::Task<void> ScoresRepository::PutScore(Score, Language) { return Engine::CompletedTask(); }

Engine::Task<void> ScoresRepository::Alert(NewScoreAlert) { return Engine::CompletedTask(); }

} // namespace Tamarind
