/*
 * Checks that a coroutine waiting through ResumeWhereDone goes on directly on the thread that ends
 * the awaited task, or at once if it has already ended. AddOne stores the id of the thread it went
 * on with, which the tests compare.
 */
#include "engine/MainThread.h"
#include "engine/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace Tamarind::Engine;

namespace {

Task<int> AddOne(Task<int> input, std::thread::id* resumedOn)
{
    int value = co_await input.ResumeWhereDone();
    *resumedOn = std::this_thread::get_id();
    co_return value + 1;
}

} // namespace

TEST(TaskResumeWhereDone, GoesOnOnTheThreadThatEndsTheTaskWithoutAFrame)
{
    MainThread::Bind();
    TaskSource<int> source;
    std::thread::id resumedOn;
    auto result = AddOne(source.GetTask(), &resumedOn);
    std::thread::id worker;
    // join returns only after SetResult has, so the ids and the result are read below without a
    // race.
    std::thread([&] {
        worker = std::this_thread::get_id();
        source.SetResult(41);
    }).join();
    EXPECT_EQ(resumedOn, worker);
    ASSERT_TRUE(result.IsCompleted()) << "no main-thread queue was run";
    EXPECT_EQ(result.Result(), 42);
    MainThread::RunPending();
}

TEST(TaskResumeWhereDone, AnEndedTaskGoesOnAtOnceAndAnErrorIsThrownIntoTheWaiter)
{
    MainThread::Bind();
    std::thread::id resumedOn;
    auto done = AddOne(FromResult(1), &resumedOn);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(done.Result(), 2);

    TaskSource<int> source;
    auto failed = AddOne(source.GetTask(), &resumedOn);
    // The error leaves AddOne at its co_await, before it stores an id.
    source.SetException(std::runtime_error("no connection"));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(failed.ErrorMessage(), "no connection");
    MainThread::RunPending();
}
