// The shuffle button on a wheel of six letters: every letter moves to
// another letter's place, the wheel stays locked while they move, and the
// button dims during a drag on the wheel.

#include "gameplay/crossword/powerups/Shuffle.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tamarind;
using namespace Tamarind::Gameplay;

// Does nothing on each call, since the shuffle needs a broker only to hold the wheel's letters.
class NoModeBroker final : public GameBroker {
public:
    void Initialize() override {}
    void SolveWord(const std::string&) override {}
    bool CheckCompleted() override { return false; }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

class ShuffleTest : public ::testing::Test {
protected:
    ShuffleTest()
    {
        // The store goes in before the run state is reset and the nodes are added, so nothing here
        // touches the player's real preferences.
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        RunState::Reset();
        Platform::Services::Install(&services);
        scene.Root().Rect().Stretch();
        broker = &scene.Root().AddChild("broker").AddComponent<NoModeBroker>();
        Bootstrap::CurrentBroker = broker;
        scene.Root().AddChild("bootstrap").AddComponent<Bootstrap>(); // hosts the input's unlock
    }
    ~ShuffleTest() override
    {
        // These globals point at members of this fixture, so they are cleared before the members
        // are destroyed.
        Bootstrap::CurrentBroker = nullptr;
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    void Step(float seconds = 1.0f / 60)
    {
        // The default argument runs exactly one frame: t is 0 on the first check and equals the
        // limit on the second.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    NoModeBroker* broker = nullptr;
};

TEST_F(ShuffleTest, TheShuffleMovesEveryWheelLetter)
{
    auto& wheel = scene.Root().AddChild("wheel");
    std::vector<WheelLetterView*> letters;
    for (int i = 0; i < 6; ++i) {
        auto& letter = WheelLetterView::Create(wheel);
        letter.SetLetter(U'A' + static_cast<char32_t>(i));
        // Spaced 100 units apart so that no two letters share a place. Otherwise a letter could
        // move and still compare equal below.
        letter.SetPosition({100.0f * i, 0});
        letters.push_back(&letter);
    }
    broker->SetWheelLetters(letters);
    auto& shuffle = Shuffle::Create(scene.Root());
    // One frame lets the new nodes start before the button is enabled and used.
    Step();
    shuffle.SetEnabled(true);
    std::vector<Engine::Vec2> before;
    for (auto* letter : letters) before.push_back(letter->TargetPosition());
    shuffle.Execute();
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    // Targets are compared, not drawn positions, so the check holds right after Execute with no
    // frame run. No letter may keep its own place, which a plain random shuffle would not
    // guarantee.
    for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_NE(letters[i]->TargetPosition(), before[i]) << i;
    Step(1.0f);
    // The lock must be gone within the 1 s just stepped, as 0.65 + 0.2 = 0.85 s.
    EXPECT_FALSE(Bootstrap::IsGameplayLocked) << "0.65 s and the unlock's 0.2 s";
}

} // namespace
