// The brilliance sun in a small scene on the virtual clock: the count-up of
// a collected level, the sparkles flying into the sun, a second Show that
// leaves the sun alone, and the caption in the language's own capitals.

#include "meta/sun/Sun.h"
#include "../TempFolder.h"
#include "core/localisation/TextLocalisation.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "meta/MetaHooks.h"
#include "meta/sun/BrillianceManager.h"
#include "meta/sun/SunAnimationView.h"
#include "meta/sun/TinyBrillianceObj.h"
#include "meta/sun/TinyBrillinaceSpawnPoint.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <flatbuffers/flexbuffers.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <vector>

namespace {

using namespace Tamarind;
using namespace Tamarind::UI;
using namespace std::chrono_literals;

// Builds a menu with one sun view on a clock that moves only when a test steps it, and lets the
// view read and add brilliance through two hooks backed by a plain counter. Tests call the view,
// play frames and compare three things: the number the sun shows, the stored total and the
// caption. The shown number and the stored total are kept apart because the total changes at once
// while the sun counts up to it. Global services, store and texts point into the fixture, so its
// destructor detaches them before the members go.
class SunTest : public ::testing::Test {
protected:
    SunTest()
    {
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        Platform::Services::Install(&services);
        WriteTexts(Language::EN, "Brilliance");
        // The lower-case i in the last syllable matters: Turkish turns it into a dotted capital,
        // where plain upper-casing would give an undotted I.
        WriteTexts(Language::TR, "Parlaklik");
        // Root first, then the texts: the language files written above lie in the temporary folder
        // and are found only through this root.
        Engine::Assets::SetRoot(resources.Path);
        TextLocalisation::Reset();
        TextLocalisation::SetLanguage(Language::EN);
        menu.Rect().Stretch();
        view = &SunAnimationView::Create(menu);
        MetaHooks::Current().ReadBrilliance = [this] { return stored; };
        MetaHooks::Current().AddToBrilliance = [this](int amount) { stored += amount; };
    }
    ~SunTest() override
    {
        TextLocalisation::Reset();
        Engine::Assets::SetRoot(".");
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    void WriteTexts(Language language, const std::string& brilliance)
    {
        // A strings file is one vector indexed by TextNames, so every entry has to be present and
        // in order. Only the caption's entry gets a real text; the others hold their key's name.
        flexbuffers::Builder builder;
        builder.Vector([&] {
            for (int i = 0; i < TextNameCount; ++i)
                builder.String(i == static_cast<int>(TextNames::ingame210)
                                   ? brilliance
                                   : std::string(TextName(static_cast<TextNames>(i))));
        });
        // The buffer may be read only after Finish has closed the root value.
        builder.Finish();
        auto path = resources.Path / "LanguageData" / std::string(LanguageName(language)) / "strings.bytes";
        std::filesystem::create_directories(path.parent_path());
        const auto& bytes = builder.GetBuffer();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // any text is loaded from it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Frame()
    {
        // Clock and scene move by the same sixtieth of a second, so code that reads the time and
        // code that adds up frame deltas stay in step.
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }
    void Run(float seconds)
    {
        // Adding a half rounds to the nearest frame; plain truncation would lose one whenever the
        // float product falls just below a whole number. 2.1 s gives 126 frames.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Frame();
    }
    // Minus one means no sun, a value no total in these tests can take.
    int Shown() const { return view->CurrentSun() ? view->CurrentSun()->Brilliance() : -1; }
    std::string Caption() const { return view->CurrentSun()->text->PlainText(); }
    int Particles()
    {
        std::vector<TinyBrillianceObj*> found;
        scene.Root().GetComponentsInChildren<TinyBrillianceObj>(found, true);
        return static_cast<int>(found.size());
    }

    Engine::VirtualClock clock{Engine::WallTime{std::chrono::sys_days{std::chrono::year{2025} / 3 / 5}} + 12h};
    Engine::Scene scene{clock};
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Platform::Services services;
    TempFolder resources;
    Engine::Node& menu = scene.Root().AddChild("menu");
    SunAnimationView* view = nullptr;
    int stored = 0; // the all-time brilliance the sun reads and adds to
};

TEST_F(SunTest, CollectCountsUpInEvenStepsAfterAPauseAndEndsOnTheNewTotal)
{
    stored = 1000;
    view->Collect(37);
    EXPECT_EQ(Shown(), 1000) << "a new sun starts from the total before the level";
    EXPECT_EQ(stored, 1037) << "the score is added when the count starts";

    std::vector<int> shown;
    float firstChange = -1, lastChange = -1;
    for (int frame = 1; frame <= 120; ++frame) {
        Frame();
        // Only changes are recorded, each against the last recorded number, so the list holds the
        // steps of the count and not one entry per frame.
        if (Shown() != (shown.empty() ? 1000 : shown.back())) {
            shown.push_back(Shown());
            if (firstChange < 0) firstChange = frame / 60.0f;
            lastChange = frame / 60.0f;
        }
    }
    // The 37 points are spread over 20 steps of 1.85 and rounded: 1.85 shows 1002, 3.7 shows 1004,
    // 7.4 shows 1007. The tenth step, 18.5, shows 1018, and the last lands exactly on 1037.
    const std::vector<int> expected{1002, 1004, 1006, 1007, 1009, 1011, 1013, 1015, 1017, 1018,
                                    1020, 1022, 1024, 1026, 1028, 1030, 1031, 1033, 1035, 1037};
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(firstChange, 0.45f, 0.03f);
    // Twenty numbers have nineteen gaps between them, each a thirtieth of a second or two frames,
    // about 0.63 s in all.
    EXPECT_NEAR(lastChange - firstChange, 19.0f / 30, 0.05f);
    EXPECT_NEAR(view->GetNode().Rect().LocalScale().x, view->targetScale, 1e-3f) << "grown to its size";
    EXPECT_EQ(Caption(), "BRILLIANCE\n1037") << "plain digits under the caption";
}

TEST_F(SunTest, SparklesFromTheSpawnPointsFlyIntoTheSunAndVanish)
{
    auto& board = scene.Root().AddChild("board");
    board.Rect().Stretch();
    for (float x : {-300.0f, 0.0f, 300.0f}) {
        auto& point = board.AddChild("spawn");
        point.Rect().Place({0.5f, 0.2f}, {10, 10}, {x, 0});
        point.AddComponent<TinyBrillinaceSpawnPoint>();
    }
    auto& manager = BrillianceManager::Create(scene.Root());
    manager.GetNode().SetActive(true);
    Frame();
    EXPECT_EQ(Particles(), 3);
    EXPECT_EQ(manager.TinyBrilliancePositions().size(), 3u);
    EXPECT_EQ(manager.GetNode().Find("MainBrilliance"), nullptr);
    Run(2.1f);
    EXPECT_NE(manager.GetNode().Find("MainBrilliance"), nullptr) << "the burst comes 2 s later";
    EXPECT_EQ(Particles(), 3) << "sparkles wait for the sun";

    view->Collect(3);
    auto sunAt = view->GetNode().Rect().Position();
    std::vector<TinyBrillianceObj*> particles;
    scene.Root().GetComponentsInChildren<TinyBrillianceObj>(particles);
    // The huge start value makes a sparkle that vanishes without coming near the sun fail the
    // distance check below.
    std::vector<float> closest(particles.size(), 1e9f);
    for (int frame = 0; frame < 75 && Particles() > 0; ++frame) {
        Frame();
        std::vector<TinyBrillianceObj*> now;
        scene.Root().GetComponentsInChildren<TinyBrillianceObj>(now, true);
        // A sparkle may be destroyed during the flight, so its old pointer is only compared with
        // the living ones and is followed through p after a match.
        for (std::size_t i = 0; i < particles.size(); ++i)
            for (auto* p : now)
                if (p == particles[i]) {
                    auto at = p->GetNode().Rect().Position();
                    closest[i] = std::min(closest[i], std::hypot(at.x - sunAt.x, at.y - sunAt.y));
                }
    }
    EXPECT_EQ(Particles(), 0) << "every sparkle is gone within 1.2 s";
    for (float distance : closest) EXPECT_LT(distance, 1.0f) << "each reached the sun first";
    Run(1);
    EXPECT_EQ(Shown(), 3);
}

TEST_F(SunTest, ShowLeavesAnExistingSunAloneAndHideEndsIt)
{
    stored = 1250;
    view->Show();
    ASSERT_NE(view->Current(), nullptr);
    EXPECT_EQ(Shown(), 1250);
    // The caption and the number are looked for separately, so other text between the two lines
    // would not fail the test.
    EXPECT_NE(Caption().find("BRILLIANCE\n"), std::string::npos) << Caption();
    EXPECT_NE(Caption().find("\n1250"), std::string::npos) << Caption();
    Run(1.2f);
    EXPECT_NEAR(view->GetNode().Rect().LocalScale().x, view->targetScale, 1e-3f) << "the punch ends where it began";

    auto* sun = view->Current();
    // The total is now 1300 while the sun still shows 1250, which tells a sun left alone from one
    // that was read again.
    stored += 50;
    view->Show();
    Run(1);
    EXPECT_EQ(view->Current(), sun);
    EXPECT_EQ(Shown(), 1250) << "not counted again";

    view->Hide();
    Frame();
    EXPECT_EQ(view->Current(), nullptr);
    EXPECT_FALSE(view->GetNode().ActiveSelf());
    view->AddBrilliance(10);
    EXPECT_EQ(stored, 1300) << "without a sun nothing is added";
    view->Show();
    EXPECT_EQ(Shown(), 1300);
}

TEST_F(SunTest, ALanguageChangeWritesTheCaptionInThatLanguagesCapitals)
{
    view->Show();
    EXPECT_EQ(Caption().find("BRILLIANCE"), 0u) << Caption();
    TextLocalisation::SetLanguage(Language::TR);
    view->LanguageChanged();
    EXPECT_EQ(Caption().find("PARLAKLİK"), 0u) << Caption();
}

} // namespace
