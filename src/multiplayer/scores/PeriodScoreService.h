#pragma once
// PeriodScoreService: what the brilliance and the match-points services
// share as scene services: the flush, at most once in ten hours unless
// forced (the first of a run always goes through), and the start-up that
// gives the player an avatar number and names the boards once the server
// clock is known. Self provides a static Book().

#include "core/common/Common.h"
#include "core/component/TamSingleton.h"
#include "core/config/Config.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "multiplayer/scores/MultiplayerService.h"
#include "multiplayer/scores/ScoreBook.h"
#include "multiplayer/scores/ScoresRepository.h"
#include "multiplayer/scores/ServerTimeService.h"

namespace Tamarind {

template <class Self>
class PeriodScoreService : public TamSingleton<Self> {
public:
    static constexpr int FlushIntervalInSeconds = 36000;

    void Flush(bool force)
    {
        auto now = LocalClockNow();
        bool due = lastFlushed == DateTime::MinValue() ||
                   lastFlushed.Ticks() + std::int64_t{FlushIntervalInSeconds} * DateTime::TicksPerSecond < now.Ticks();
        if (!due && !force) return;
        lastFlushed = now;
        boardIds = Self::Book().Ids();
        ++flushes;
        this->StartRoutine(FlushRoutine());
    }
    // The board names of the last naming (start-up or flush).
    const ScoreBoardIds& BoardIds() const { return boardIds; }
    // Flushes started in this run.
    int Flushes() const { return flushes; }

    void OnShown() override
    {
        if (started) return;
        started = true;
        lastFlushed = DateTime::MinValue();
        this->StartRoutine(IdentifyScoreBoards());
    }

protected:
    // Through the instance when one is on the scene; without one there is
    // nothing to run the flush on.
    static void FlushIfPresent(bool force)
    {
        if (TamSingleton<Self>::Exists()) TamSingleton<Self>::instance.Get()->Flush(force);
    }

private:
    Routine IdentifyScoreBoards()
    {
        if (LS::Get(SKe::AvatarId) <= 0) LS::Set(SKe::AvatarId, Common::Random().Next(1, Config::MaxAvatarId() + 1));
        if (ServerTimeService::Exists()) co_await ServerTimeService::Instance()->WaitForServerTime();
        boardIds = Self::Book().Ids();
    }

    Routine FlushRoutine()
    {
        auto& book = Self::Book();
        auto week = book.Weekly();
        auto month = book.Monthly();
        auto all = book.AllTime();
        auto language = LSh::Language();
        co_await this->WaitForTask(ScoresRepository::PutScore(week, language), 0);
        co_await this->WaitForTask(ScoresRepository::PutScore(month, language), 0);
        co_await this->WaitForTask(ScoresRepository::PutScore(all, language), 0);
        co_await this->WaitForTask(ScoresRepository::Alert(ScoreBook::AlertOf(week, month, all)), 0);
    }

    DateTime lastFlushed;
    ScoreBoardIds boardIds;
    bool started = false;
    int flushes = 0;
};

} // namespace Tamarind
