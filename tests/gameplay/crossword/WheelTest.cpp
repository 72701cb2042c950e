// The letter wheel, its drag and the selected-word label, in a scene of the
// reference size with an event system, played by pointer events as the
// window and the driver send them.

#include "../../TempFolder.h"
#include "../../core/localisation/TextTableFixture.h"
#include "core/audio/AudioService.h"
#include "core/background/CanvasService.h"
#include "core/common/Common.h"
#include "core/platform/PlatformCommon.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/input/EventSystem.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/messages/HypeMessageView.h"
#include "gameplay/crossword/messages/HypeMessageViewV2.h"
#include "gameplay/crossword/messages/ToastMessageView.h"
#include "gameplay/crossword/wheel/DragManager.h"
#include "gameplay/crossword/wheel/LineManager.h"
#include "gameplay/crossword/wheel/WheelManager.h"
#include "gameplay/crossword/wheel/WheelView.h"
#include "platform/Preferences.h"
#include "platform/ScreenSleep.h"
#include "platform/Services.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Tamarind;
using namespace Tamarind::Gameplay;
using Engine::Vec2;

// Keeps the submitted words in order, so a test sees both what the drag spelled and how often it
// submitted.
class RecordingBroker final : public Gameplay::GameBroker {
public:
    std::vector<std::string> solved;
    void Initialize() override {}
    void SolveWord(const std::string& word) override { solved.push_back(word); }
    bool CheckCompleted() override { return false; }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

// Records one-shot clips by name in play order; Take returns them and empties the list, so each
// check covers only the latest moves.
class RecordingDevice final : public Engine::AudioDevice {
public:
    std::vector<std::string> clips;
    void PlayOneShot(int, const std::string& id, float) override { clips.push_back(id); }
    void StopSource(int) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    bool MusicPlaying() const override { return false; }
    std::vector<std::string> Take() { return std::exchange(clips, {}); }
};

// Lays each word on a row of its own from column 0, so words never cross: "SUN", "PUTS" gives SUN
// the cells (0, 0) to (2, 0) and PUTS (0, 1) to (3, 1). With no words the lookup stays empty,
// which is enough for tests of the wheel alone.
CrosswordPuzzle Puzzle(std::u32string letters, std::vector<std::string> words = {})
{
    CrosswordPuzzle puzzle;
    puzzle.Letters = std::move(letters);
    int row = 0;
    for (auto& word : words) {
        std::vector<Cell> cells;
        for (int x = 0; x < static_cast<int>(word.size()); ++x) cells.push_back(Cell{x, row});
        puzzle.Lookup.Set(word, cells);
        ++row;
    }
    return puzzle;
}

class WheelTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    WheelTest()
    {
        RunState::Reset();
        LocalStorageManager::SetStore(store.get());
        // Pointer events arrive in pixels, so the event system must use the same metrics that
        // Pixel converts with.
        events.SetScreenMetrics(metrics);
        auto& audioNode = scene.Root().AddChild("AudioManager");
        // Switched off until the sounds and the source are set, so the service wakes up complete.
        audioNode.SetActive(false);
        auto& audio = audioNode.AddComponent<Services::AudioService>();
        for (int i = 1; i < AudioCount; ++i) audio.Sounds.push_back({std::string(AudioName(static_cast<Audio>(i)))});
        audio.soundSource = AudioSource::Effects(device, 0);
        audioNode.SetActive(true);
        content.Rect().Stretch();
        // Every text reads "EN <key>".
        auto table = Testing::MakeTable(Language::EN);
        auto dir = resources.Path / "LanguageData" / "EN";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "strings.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
        // The root is remembered and then moved to the temporary folder before the language is
        // chosen, so the text table is looked up there and not in the real content.
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(resources.Path);
        TextLocalisation::Reset();
        TextLocalisation::SetLanguage(Language::EN);
    }
    ~WheelTest() override
    {
        // Drops the test's texts along with the root they came from, so the next test does not
        // read "EN <key>" by accident.
        TextLocalisation::Reset();
        Engine::Assets::SetRoot(previousRoot);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }

    // A board of the puzzle with every letter in place.
    void Open(CrosswordPuzzle puzzle)
    {
        LevelInformation level;
        level.SetPuzzle(std::move(puzzle));
        broker.SetLevelInformation(std::move(level));
        // Each component gets the broker before its node is switched on, since it may use the
        // broker as soon as it is active. The list is also an order: the manager fills the wheel
        // before the drag and the line are started.
        for (IGameplayComponent* c : std::vector<IGameplayComponent*>{&label, &manager, &drag, &line}) {
            c->Initialize(broker);
            c->ObjectSelf().SetActive(true);
        }
        // Shows the letters at once, so tests can press them without waiting for an entrance.
        for (auto* letter : wheel.LetterViews()) letter->SetAlpha(true);
        Frame();
        // Throws away sounds made by opening, so the first Take in a test holds only its own.
        device.Take();
    }

    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(FrameSeconds);
        }
    }
    // Rounds up to whole frames, so at least the asked time passes: 0.25 s is 15 frames, 0.31 s is
    // 19.
    void Seconds(float s) { Frame(static_cast<int>(std::ceil(s * 60))); }

    WheelLetterView& LetterOf(char32_t c, int nth = 0)
    {
        // nth counts from 0 among equal letters only, because the decrement runs only when the
        // letter matches. On the wheel AAB, ('A', 1) passes the first A and returns the second.
        // Looking up by letter also keeps tests independent of where each letter was placed.
        for (auto* letter : wheel.LetterViews())
            if (letter->Letter() == c && nth-- == 0) return *letter;
        throw std::runtime_error("no such letter on the wheel");
    }
    Vec2 Centre() const { return CanvasService::CanvasToWorld(wheel.wheelCenterTransform->Rect().Position()); }
    // Goes from world to canvas units to window pixels, the reverse of the way a real press takes
    // to reach the wheel.
    Vec2 Pixel(Vec2 world) const { return metrics.CanvasToPixel(CanvasService::WorldToCanvas(world)); }
    Vec2 At(const WheelLetterView& letter) const { return WorldPositionOf(letter); }

    // One frame per event, as the driver plays them.
    void Press(Vec2 world, int pointer = 0)
    {
        // The frame after the event matters: the drag acts on a pointer position in its update, so
        // two events without a frame between them could hide the first.
        events.PointerDown(pointer, Pixel(world));
        Frame();
    }
    void Move(Vec2 world, int pointer = 0)
    {
        events.PointerMove(pointer, Pixel(world));
        Frame();
    }
    void Release(Vec2 world, int pointer = 0)
    {
        events.PointerUp(pointer, Pixel(world));
        Frame();
    }
    std::string Selection() const
    {
        std::string out;
        // Keeps only the low byte, which is enough for the plain A to Z letters these tests use.
        for (auto* letter : drag.SelectedLetters()) out += static_cast<char>(letter->Letter());
        return out;
    }

    TempFolder resources;
    std::filesystem::path previousRoot;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    Engine::EventSystem& events = Engine::EventSystem::Install(scene);
    Engine::ScreenMetrics metrics = Engine::ScreenMetrics::ForWindow(Engine::ScreenMetrics::Reference);
    RecordingDevice device;
    Engine::Node& content = scene.Root().AddChild("content");
    RecordingBroker& broker = scene.Root().AddChild("broker").AddComponent<RecordingBroker>();
    // The wheel comes before the manager, the drag and the line, as each of them is created from
    // it or from one of its nodes.
    WheelView& wheel = WheelView::Create(content);
    WheelManager& manager = WheelManager::Create(content, wheel);
    DragManager& drag = DragManager::Create(content, *wheel.wheelCenterTransform);
    LineManager& line = LineManager::Create(content, *wheel.lineLayer);
    SelectedWordView& label = SelectedWordView::Create(content);
};

TEST_F(WheelTest, TheGeometryTableGivesEachSizeItsRadiiAndLetterScale)
{
    struct Row {
        int n;
        float wheelRadius, selectableRadius, localRadius, scale;
    };
    // The local radius is the world radius at about 243.6 units each: 0.9428 gives 229.68 and
    // 1.1020 gives 268.44. The wheel is widest at eight letters, while the reach of a letter
    // shrinks with every size.
    for (auto row : {Row{3, 0.9428f, 0.5716f, 229.68f, 1.4f}, Row{4, 0.9841f, 0.4871f, 239.73f, 1.3f},
                     Row{5, 1.0077f, 0.4146f, 245.47f, 1.2f}, Row{6, 1.0430f, 0.3651f, 254.08f, 1.1f},
                     Row{7, 1.0784f, 0.3275f, 262.69f, 1.0f}, Row{8, 1.1020f, 0.2741f, 268.44f, 0.95f},
                     Row{9, 1.0784f, 0.2397f, 262.69f, 0.95f}, Row{10, 1.0784f, 0.2166f, 262.69f, 0.95f}}) {
        WheelView::Geometry g;
        ASSERT_TRUE(wheel.GeometryFor(row.n, g)) << row.n;
        EXPECT_NEAR(g.wheelRadius, row.wheelRadius, 5e-4) << row.n;
        EXPECT_NEAR(g.selectableRadius, row.selectableRadius, 5e-4) << row.n;
        EXPECT_NEAR(g.localWheelRadius, row.localRadius, 5e-3) << row.n;
        EXPECT_FLOAT_EQ(g.letterScale, row.scale) << row.n;
    }
    WheelView::Geometry none;
    // Sizes run from 3 to 10; one below and one above have no geometry and the call reports false.
    EXPECT_FALSE(wheel.GeometryFor(2, none));
    EXPECT_FALSE(wheel.GeometryFor(11, none));
}

TEST_F(WheelTest, ASixLetterWheelStartsStraightUpAndGoesClockwiseSixtyDegreesApart)
{
    Open(Puzzle(U"POTSUN"));
    ASSERT_EQ(wheel.LetterViews().size(), 6u);
    // The broker must hold the very same views in the same order, as the drag picks letters
    // through it.
    EXPECT_EQ(broker.WheelLetters(), wheel.LetterViews());
    EXPECT_NEAR(broker.SelectableRadius(), 0.3651f, 5e-4);
    EXPECT_NEAR(wheel.LocalWheelRadius(), 254.08f, 5e-3);

    std::u32string letters;
    for (int i = 0; i < 6; ++i) {
        auto* letter = wheel.LetterViews()[static_cast<std::size_t>(i)];
        letters += letter->Letter();
        Vec2 p = letter->TargetPosition();
        EXPECT_NEAR(p.Length(), 254.08f, 5e-3);
        // Clockwise from the top: 90, 30, -30, ... degrees.
        float degrees = std::atan2(p.y, p.x) * 180 / Engine::Pi;
        float expected = 90 - 60.0f * static_cast<float>(i);
        // atan2 stays within -180 to 180 while the expected angle runs down to -210. For i = 5 it
        // gives 150, and the difference of 360 has remainder 0.
        EXPECT_NEAR(std::remainder(degrees - expected, 360.0f), 0, 1e-3) << i;
        EXPECT_FLOAT_EQ(letter->GetNode().Rect().LocalScale().x, 1.1f);
    }
    // The letters may be placed in any order, so they are sorted and compared as a set: each once,
    // none lost.
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, U"NOPSTU");

    // Out of the table: no wheel, and nothing for the broker to pick from.
    manager.GetNode().SetActive(false);
    // Switching the manager off takes the letters away from the broker, so nothing can be picked
    // from a closed wheel.
    EXPECT_TRUE(broker.WheelLetters().empty());
    Open(Puzzle(U"AB"));
    EXPECT_TRUE(wheel.LetterViews().empty());
}

TEST_F(WheelTest, ADragStartsOnlyStrictlyInsideTheDragRadiusOfTheCentre)
{
    Open(Puzzle(U"POTSUN"));
    std::vector<bool> changes;
    drag.OnDragChange.Connect([&](bool on) { changes.push_back(on); });

    // Inside the drag radius but on no letter: the nearest ones, at 30 and -30 degrees, are about
    // 0.65 away, beyond the reach of 0.365.
    Press(Centre() + Vec2{1.3f, 0});
    EXPECT_TRUE(drag.Dragging());
    // Once started, the pointer may leave the circle.
    Move(Centre() + Vec2{3, 0});
    EXPECT_TRUE(drag.Dragging());
    Release(Centre() + Vec2{3, 0});
    EXPECT_FALSE(drag.Dragging());

    // The bottom letter sits at 1.043, only about 0.3 from this point and so within reach. The
    // press is still ignored, since the drag radius is checked first.
    Press(Centre() + Vec2{0, -1.34f});
    EXPECT_FALSE(drag.Dragging());
    Release(Centre() + Vec2{0, -1.34f});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(broker.solved.empty()) << "a drag that picked no letter submits nothing";
}

TEST_F(WheelTest, GoingBackOneLetterTakesTheLastBackWithAFallingToneAndFurtherBackDoesNothing)
{
    Open(Puzzle(U"POTSUN"));
    auto &p = LetterOf(U'P'), &o = LetterOf(U'O'), &t = LetterOf(U'T');
    Press(At(p));
    Move(At(o));
    Move(At(t));
    EXPECT_EQ(Selection(), "POT");
    EXPECT_EQ(label.CurrentWord(), "POT");
    EXPECT_EQ(device.Take(), (std::vector<std::string>{"Letter0", "Letter1", "Letter2"}));

    // Returning to the letter just before the last one removes the last. The tone carries the
    // place T held, 3 counted from 1, while the rising tones count from 0.
    Move(At(o));
    EXPECT_EQ(Selection(), "PO");
    EXPECT_EQ(t.SelectionIndex(), 0);
    EXPECT_FALSE(t.selectedObject->ActiveSelf());
    EXPECT_EQ(device.Take(), std::vector<std::string>{"LetterReverse3"});

    Move(At(t));
    // P is already in the word but two places back, so it is neither added again nor treated as a
    // step back.
    Move(At(p));
    EXPECT_EQ(Selection(), "POT") << "P is not the letter before T";
    device.Take();
    Release(At(p));
    // The word is submitted as selected, even though the finger lifts over P and not over T.
    EXPECT_EQ(broker.solved, std::vector<std::string>{"POT"});
    for (auto* letter : wheel.LetterViews()) EXPECT_EQ(letter->SelectionIndex(), 0);
    EXPECT_TRUE(broker.SelectedLetters().empty());
    EXPECT_TRUE(device.Take().empty()) << "the release plays no tone";
}

TEST_F(WheelTest, EqualLettersAreEachUsedOnceAndASingleLetterIsSubmitted)
{
    Open(Puzzle(U"AAB"));
    Press(At(LetterOf(U'A', 0)));
    Move(At(LetterOf(U'B')));
    Move(At(LetterOf(U'A', 1)));
    // The first A is in the word already, and the letter before the last one is B, so this move
    // changes nothing. Equal letters are told apart by view, not by character.
    Move(At(LetterOf(U'A', 0)));
    EXPECT_EQ(Selection(), "ABA");
    Release(At(LetterOf(U'A', 0)));

    // There is no minimum length at the wheel: one letter is submitted, and rejecting it is left
    // to the broker.
    Press(At(LetterOf(U'B')));
    Release(At(LetterOf(U'B')));
    EXPECT_EQ(broker.solved, (std::vector<std::string>{"ABA", "B"}));
}

TEST_F(WheelTest, ASecondFingerOrAGameplayLockEndsTheDragAndSubmitsTheWordSoFar)
{
    Open(Puzzle(U"POTSUN"));
    Press(At(LetterOf(U'P')), 1);
    Move(At(LetterOf(U'O')), 1);
    // The press of pointer 2 ends the drag of pointer 1 and submits at once, without waiting for
    // either finger to lift.
    Press(Centre(), 2);
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(broker.solved, std::vector<std::string>{"PO"});
    // The second finger left alone on the wheel starts a new drag, which
    // picks nothing in the middle.
    Release(At(LetterOf(U'O')), 1);
    EXPECT_TRUE(drag.Dragging());
    Release(Centre(), 2);
    // The second drag picked no letter, so its release adds nothing to the one word already sent.
    EXPECT_EQ(broker.solved.size(), 1u);

    std::vector<bool> changes;
    drag.OnDragChange.Connect([&](bool on) { changes.push_back(on); });
    Press(At(LetterOf(U'S')));
    Move(At(LetterOf(U'U')));
    Bootstrap::IsGameplayLocked = true;
    // The lock is a plain flag, so the drag notices it only on its next frame.
    Frame();
    EXPECT_EQ(broker.solved.back(), "SU");
    EXPECT_EQ(changes, std::vector<bool>{true}) << "a lock ends the drag without telling";
    Move(At(LetterOf(U'N')));
    // The finger is still down, but movement alone must not start the drag again.
    EXPECT_FALSE(drag.Dragging());
}

TEST_F(WheelTest, WhileTheLevelIsFinishedPressesAreIgnored)
{
    Open(Puzzle(U"POTSUN"));
    // Set after opening, so the letters are in place and only this flag keeps the presses out.
    Bootstrap::IsLevelFinished = true;
    Press(At(LetterOf(U'P')));
    Move(At(LetterOf(U'O')));
    Release(At(LetterOf(U'O')));
    EXPECT_TRUE(broker.solved.empty());
    EXPECT_EQ(LetterOf(U'P').SelectionIndex(), 0);
    EXPECT_TRUE(device.Take().empty());
}

TEST_F(WheelTest, WithSeveralLettersInReachTheFirstInWheelOrderIsPicked)
{
    Open(Puzzle(U"POTSUN"));
    // Every letter is as far from the centre; a reach past that takes them all in.
    broker.SetSelectableRadius(wheel.WheelRadius() * 1.01f);
    // One press picks at most one letter, although all six are in reach from the centre. The tie
    // goes to the wheel's own order.
    Press(Centre());
    ASSERT_EQ(drag.SelectedLetters().size(), 1u);
    EXPECT_EQ(drag.SelectedLetters()[0], wheel.LetterViews()[0]);
}

TEST_F(WheelTest, AForcedSelectionSpellsTheWordAndTakesNoInputAfterwards)
{
    Open(Puzzle(U"TOOTSU"));
    // Needs two different T views. After the first is taken, the second T in the word must go to
    // the other one.
    drag.ForceSelect("TOT");
    EXPECT_EQ(label.CurrentWord(), "TOT");
    ASSERT_EQ(broker.SelectedLetters().size(), 3u);
    EXPECT_NE(broker.SelectedLetters()[0], broker.SelectedLetters()[2]) << "each T once";
    Vec2 last = At(*broker.SelectedLetters()[2]);
    // The drag position rests on the last letter, so the line has an end point although no finger
    // is down.
    EXPECT_NEAR((broker.DragPosition() - last).Length(), 0, 1e-4);
    EXPECT_TRUE(drag.Dragging());

    // The forced drag still counts as running, yet a real press and release neither adds S nor
    // submits TOT.
    Press(At(LetterOf(U'S')));
    Release(At(LetterOf(U'S')));
    EXPECT_TRUE(broker.solved.empty());
    EXPECT_EQ(LetterOf(U'S').SelectionIndex(), 0);
}

TEST_F(WheelTest, TheLineRunsThroughTheSelectedLettersToTheFinger)
{
    Open(Puzzle(U"POTSUN"));
    auto &p = LetterOf(U'P'), &o = LetterOf(U'O');
    Press(At(p));
    Move(At(o));
    // Slightly beside O but far from its neighbours, which are about 1.04 away from it, so the
    // finger moves and the selection stays the same.
    Vec2 finger = At(o) + Vec2{0.1f, 0};
    Move(finger);
    Frame();
    auto* polyline = line.lineRenderer.Get();
    ASSERT_EQ(polyline->Points().size(), 3u);
    // The polyline stores points in its own node's space. They are brought to canvas units to
    // compare with the letters.
    auto canvasOf = [&](Vec2 world) { return polyline->GetNode().Rect().LocalToWorld(world); };
    const Vec2 expected[] = {CanvasService::WorldToCanvas(At(p)), CanvasService::WorldToCanvas(At(o)),
                             CanvasService::WorldToCanvas(finger)};
    // One point for each selected letter in order, then the finger: P, O, finger.
    for (int i = 0; i < 3; ++i) {
        Vec2 drawn = canvasOf(polyline->Points()[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(drawn.x, expected[i].x, 0.5f) << i;
        EXPECT_NEAR(drawn.y, expected[i].y, 0.5f) << i;
    }
    Release(finger);
    EXPECT_TRUE(polyline->Points().empty());
}

TEST_F(WheelTest, AnIdleBoardGivesTheScreenItsSleepBackAfterFiveMinutes)
{
    // Local to this test, so it is uninstalled at the end before it goes out of scope.
    Platform::Services services;
    services.ScreenSleep = Platform::CreateScreenSleep();
    Platform::Services::Install(&services);
    Open(Puzzle(U"POTSUN"));
    PlatformCommon::ScreenNeverSleep();
    Seconds(200);
    // Letters held for a while count as play.
    Press(At(LetterOf(U'P')));
    // Without the press, 200 + 150 s would already have passed the 300 s limit. Holding a letter
    // keeps the count from running out.
    Seconds(150);
    Release(At(LetterOf(U'P')));
    // The count starts again at the release: 290 s is still under the limit, and the next 11 s
    // make 301.
    Seconds(290);
    EXPECT_TRUE(services.ScreenSleep->NeverSleep());
    Seconds(11);
    EXPECT_FALSE(services.ScreenSleep->NeverSleep());
    Platform::Services::Install(nullptr);
}

TEST_F(WheelTest, UpdateSelectedLettersSpellsBySelectionPlaceWhateverTheListOrder)
{
    Open(Puzzle(U"SUNPOT"));
    auto &s = LetterOf(U'S'), &u = LetterOf(U'U'), &n = LetterOf(U'N');
    s.SetSelectionIndex(1);
    u.SetSelectionIndex(2);
    n.SetSelectionIndex(3);
    // The list comes as N, S, U with places 3, 1, 2. Sorting by place gives SUN, so callers need
    // not keep the list in order.
    broker.UpdateSelectedLetters(std::vector<WheelLetterView*>{&n, &s, &u});
    EXPECT_EQ(label.CurrentWord(), "SUN");
    EXPECT_TRUE(label.IsActive());
    EXPECT_EQ(label.Text()->Text(), "SUN");
}

TEST_F(WheelTest, SettingTheWordOnShowAgainLeavesItsAnimationAlone)
{
    Open(Puzzle(U"SUNPOT"));
    label.SetWord("SUN");
    // A long tween to double size makes interference visible: had SetWord reset the label, the
    // tween would be gone.
    Engine::Tweens::Scale(label.GetNode(), 2, 1);
    Frame();
    label.SetWord("SUN");
    // Clearing the word also leaves a running animation to finish. Only a new, non-empty word
    // stops it and restores the scale, as checked next.
    label.SetWord("");
    EXPECT_TRUE(Engine::Tweens::IsTweening(&label.GetNode()));
    label.SetWord("SUNS");
    EXPECT_FALSE(Engine::Tweens::IsTweening(&label.GetNode()));
    EXPECT_FLOAT_EQ(label.GetNode().Rect().LocalScale().x, 1);
}

TEST_F(WheelTest, AWrongWordShakesSidewaysOnlyAndAGameEndShrinksItAway)
{
    Open(Puzzle(U"SUNPOT"));
    label.SetWord("SNU");
    const float y = label.GetNode().Rect().AnchoredPosition().y;
    label.WordNotFound(true);
    float widest = 0;
    // Half a second of frames covers nearly the whole shake, and every frame is checked, so a
    // stray vertical step or scale change cannot slip by.
    for (int i = 0; i < 30; ++i) {
        Frame();
        auto pos = label.GetNode().Rect().AnchoredPosition();
        EXPECT_EQ(pos.y, y);
        EXPECT_EQ(pos.x, std::round(pos.x)) << "whole units";
        EXPECT_LE(std::abs(pos.x), 25);
        widest = std::max(widest, std::abs(pos.x));
        EXPECT_FLOAT_EQ(label.GetNode().Rect().LocalScale().x, 1);
    }
    // The bound of 25 would also hold for a label that never moved, so this demands a real swing.
    EXPECT_GE(widest, 20);
    // The shake is over after 32 frames; the label is then off, empty and back at x = 0, ready for
    // the next word.
    Frame(2);
    EXPECT_FALSE(label.IsActive());
    EXPECT_EQ(label.Text()->Text(), "");
    EXPECT_EQ(label.GetNode().Rect().AnchoredPosition().x, 0);

    label.SetWord("SUN");
    // With false the label shrinks where it stands and does not shake, as the unchanged x shows.
    label.WordNotFound(false);
    Seconds(0.25f);
    EXPECT_EQ(label.GetNode().Rect().AnchoredPosition().x, 0);
    EXPECT_LT(label.GetNode().Rect().LocalScale().x, 0.9f);
    Seconds(0.3f);
    EXPECT_FALSE(label.IsActive());
    // The scale goes back to 1 once the label is hidden, or the next word would appear shrunken.
    EXPECT_FLOAT_EQ(label.GetNode().Rect().LocalScale().x, 1);
}

TEST_F(WheelTest, ThePraiseRule)
{
    struct Case {
        int roll, letters, seed;
        bool wordLeft, praised;
    };
    // A roll under 15 praises, so 14 does and 15 does not. A roll of 99 still praises when the
    // word uses all 6 seed letters, or when no word is left.
    for (auto c : {Case{14, 3, 6, true, true}, Case{15, 3, 6, true, false}, Case{99, 6, 6, true, true},
                   Case{99, 3, 6, false, true}, Case{0, 6, 6, false, true}}) {
        EXPECT_EQ(SelectedWordView::Praises(c.roll, c.letters, c.seed, c.wordLeft), c.praised)
            << c.roll << " " << c.letters << "/" << c.seed << " " << c.wordLeft;
    }
}

TEST_F(WheelTest, AWordOfEverySeedLetterIsPraisedAndTheBannerTextsCycle)
{
    // A roll that alone would not praise.
    std::uint64_t seed = 0;
    for (;; ++seed) {
        Common::Random().Seed(seed);
        // Looks for a seed whose first roll out of 100 fails the chance. Seeding with it again
        // before each word replays that roll, so praise can come only from the word itself.
        if (Common::Random().Next(100) >= SelectedWordView::PraiseChance) break;
    }
    auto banners = [&] {
        std::vector<std::string> texts;
        for (auto& child : content.Children())
            if (auto* b = child->GetComponent<HypeMessageViewV2>(); b && !child->IsDestroyed())
                texts.push_back(b->messageText->Text());
        return texts;
    };
    Open(Puzzle(U"SUNPOT", {"SUN", "PUTS"}));
    Common::Random().Seed(seed);
    label.SetWord("SUN");
    label.WordFound();
    Seconds(0.7f);
    EXPECT_TRUE(banners().empty()) << "a short word with words left and a high roll";
    EXPECT_FALSE(label.IsActive());

    Common::Random().Seed(seed);
    // Uses all six letters of the wheel in another order. The label is told directly that the word
    // was found, so it need not be in the puzzle.
    label.SetWord("UPTONS");
    label.WordFound();
    Seconds(0.55f);
    EXPECT_TRUE(banners().empty()) << "the banner waits 0.1 s after the label is gone";
    Seconds(0.1f);
    ASSERT_EQ(banners(), std::vector<std::string>{"EN RibbonText1"});
    EXPECT_EQ(HypeMessageViewV2::HypeWordIndex(), 1);
    Seconds(0.85f);
    EXPECT_TRUE(banners().empty()) << "a banner removes itself after 0.8 s";

    // A secret word names its text and still moves the cycle on; after the
    // fifteenth text the first comes again.
    label.SetWord("PUTS");
    label.SecretWordFound();
    Seconds(0.65f);
    ASSERT_EQ(banners(), std::vector<std::string>{"EN ingametext57"});
    // The named text is shown in place of the cycle's second one, but the index moves from 1 to 2
    // all the same.
    EXPECT_EQ(HypeMessageViewV2::HypeWordIndex(), 2);
    auto& banner = HypeMessageViewV2::Create(content);
    std::vector<std::string> shown;
    // Starting from index 2, fourteen messages run through the rest of the fifteen texts and wrap:
    // entry 0 is text 3, entry 11 text 14, entry 12 text 16 and entry 13 text 1.
    for (int i = 0; i < 14; ++i) {
        banner.ShowMessage(TextNames::NoText);
        shown.push_back(banner.messageText->Text());
    }
    EXPECT_EQ(shown.front(), "EN RibbonText3");
    EXPECT_EQ(shown[11], "EN RibbonText14");
    EXPECT_EQ(shown[12], "EN RibbonText16") << "there is no fifteenth";
    EXPECT_EQ(shown[13], "EN RibbonText1");
}

TEST_F(WheelTest, ASecondToastHidesWhenTheFirstOnesTimeRunsOut)
{
    auto& toast = ToastMessageView::Create(content);
    toast.ShowMessage("first");
    Seconds(1.5f);
    toast.ShowMessage("second");
    EXPECT_EQ(toast.messageText->Text(), "second");
    // 1.5 + 0.7 = 2.2 s after the first toast, but only 0.7 s after the second. The second changes
    // the text without extending the time.
    Seconds(0.7f);
    EXPECT_FALSE(toast.GetNode().ActiveSelf()) << "hidden 2.1 s after the first toast";
    toast.ShowMessage("third");
    // The third toast starts on a hidden view and gets the full time: still shown at 1.9 s, hidden
    // by 2.2 s.
    Seconds(1.9f);
    EXPECT_TRUE(toast.GetNode().ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(toast.GetNode().ActiveSelf());
}

// The ribbon banner keeps a praise cycle of its own, takes the location's
// preview colour, swells, then sinks away and removes itself.
TEST_F(WheelTest, TheRibbonBannerCyclesOnItsOwnAndSinksAway)
{
    // Both cycles are static and survive from one test to the next, so they are set to 0 before
    // the texts are compared.
    HypeMessageViewV2::ResetHypeWordIndex();
    HypeMessageView::ResetHypeWordIndex();
    auto& banner = HypeMessageView::Create(content);
    EXPECT_FALSE(banner.GetNode().ActiveSelf());
    const float startY = banner.GetNode().Rect().AnchoredPosition().y;
    banner.ShowMessage(TextNames::NoText);
    EXPECT_EQ(banner.messageText->Text(), "EN RibbonText1");
    EXPECT_EQ(HypeMessageView::HypeWordIndex(), 1);
    EXPECT_EQ(HypeMessageViewV2::HypeWordIndex(), 0) << "the plain banner's cycle is its own";
    EXPECT_TRUE(banner.GetNode().ActiveSelf());
    // The text starts fully transparent and fades in, so the view being active does not yet mean
    // the text can be seen.
    EXPECT_FLOAT_EQ(banner.messageText->GetColor().a, 0);
    Seconds(0.4f);
    EXPECT_NEAR(banner.GetNode().Rect().LocalScale().x, HypeMessageView::SwellScale, 0.01f);
    EXPECT_NEAR(banner.messageText->GetColor().a, 1, 0.01f);
    // This is 1.6 s after the start, past the 0.8 s hold and the 0.5 s fade.
    Seconds(1.2f);
    EXPECT_LT(banner.messageText->GetColor().a, 0.01f) << "faded 0.5 s after its 0.8 s hold";
    EXPECT_LT(banner.GetNode().Rect().AnchoredPosition().y, startY - 100) << "sinking";
    // A weak reference reads as null once the node is destroyed, so it can be checked safely after
    // the banner has removed itself.
    Engine::Ref<Engine::Node> node = banner.GetNode().Weak();
    Seconds(2.8f);
    EXPECT_EQ(node.Get(), nullptr) << "gone once it has sunk";
}

// Drawn with the built pictures and fonts: the selected letters sit on
// orange circles over the see-through disc, the line runs under them, and
// the label's letters give their corners to the cells' flights.
// TAMARIND_SHOT_DIR keeps the picture for a look.
TEST_F(WheelTest, TheWheelIsDrawnWithItsSelectionLineAndLabel)
{
    const std::filesystem::path built = TAMARIND_RESOURCES;
    if (!std::filesystem::exists(built / "UI/Sprites/Circle.png")) GTEST_SKIP() << "the content is not built";
    // Replaces the temporary root, because the pictures and fonts are needed here. The fixture's
    // teardown restores the root from before the test.
    Engine::Assets::SetRoot(built);
    TextLocalisation::Reset();
    auto renderer = Engine::Renderer::CreateHeadless(540, 1170);
    ASSERT_TRUE(renderer);
    renderer->Draw(scene);
    auto& sky = scene.Root().AddChild("sky");
    // First among its siblings, so it is drawn behind the wheel and gives the pixel checks a known
    // background.
    sky.SetSiblingIndex(0);
    sky.Rect().Stretch();
    sky.AddComponent<Engine::Image>().SetColor(Engine::Color::Rgb(0x5B7FB5));

    Open(Puzzle(U"POTSUN"));
    auto &p = LetterOf(U'P'), &o = LetterOf(U'O');
    Press(At(p));
    Move(At(o));
    // About 0.32 from O, still within its reach of 0.365, so the line gets a visible tail and no
    // third letter is picked.
    Move(At(o) + Vec2{0.25f, -0.2f});
    renderer->Draw(scene);
    const char* dir = std::getenv("TAMARIND_SHOT_DIR");
    // Without the variable the picture goes to the temporary folder.
    const auto file = (dir ? std::filesystem::path(dir) : resources.Path) / "letter-wheel.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file.string()));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which
    // colourAt relies on when it reads single bytes.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto colourAt = [&](Vec2 canvas) {
        auto px = renderer->Metrics().CanvasToPixel(canvas);
        // Rows are stepped by pitch, the row length in bytes, since a surface may pad its rows
        // beyond width * 4.
        auto* q = static_cast<std::uint8_t*>(shot->pixels) + static_cast<int>(px.y) * shot->pitch +
                  static_cast<int>(px.x) * 4;
        return Engine::Color::Rgb((q[0] << 16) | (q[1] << 8) | q[2]);
    };
    auto near = [](Engine::Color a, Engine::Color b) {
        // The tolerance of 0.1 is about 25 of 255 steps per channel, enough for smoothing at edges
        // and for scaling.
        return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
    };
    // The edge of a selected letter's circle, clear of the letter itself.
    Vec2 edge = CanvasService::WorldToCanvas(At(p)) + Vec2{0, -70};
    EXPECT_TRUE(near(colourAt(edge), Engine::Color::Rgb(0xFFAB08)));
    // Inside the ring of letters, on the side of the centre away from the
    // line: the sky, darkened.
    Vec2 centre = CanvasService::WorldToCanvas(Centre());
    Vec2 along = CanvasService::WorldToCanvas(At(o)) - CanvasService::WorldToCanvas(At(p));
    // The line's direction turned by 90 degrees and cut to length 1. It may point to either side,
    // so the check below flips it when it leans towards the middle of the line.
    Vec2 away = Vec2{-along.y, along.x} / along.Length();
    Vec2 mid = (CanvasService::WorldToCanvas(At(o)) + CanvasService::WorldToCanvas(At(p))) / 2 - centre;
    if (away.x * mid.x + away.y * mid.y > 0) away = away * -1;
    // 120 units from the centre is well inside the ring of letters, whose radius is 254.
    Vec2 disc = centre + away * 120;
    auto shade = colourAt(disc);
    // The sky's blue is 181 / 255, about 0.71, so the disc must bring it below 0.61, while the
    // lower bound shows it is not opaque.
    EXPECT_LT(shade.b, Engine::Color::Rgb(0x5B7FB5).b - 0.1f);
    EXPECT_GT(shade.b, 0.2f) << "the disc lets the picture through";
    SDL_FreeSurface(shot);

    // The top-right corner of the label's first letter: inside the label,
    // left of its middle; a letter that is not there gives the label's place.
    Vec2 first = CanvasService::WorldToCanvas(label.GetLetterPos(0));
    // The label reads PO, so its first letter ends left of the middle. Canvas y grows upwards, so
    // the letter's top lies above the middle but within half the pill's height.
    Vec2 middle = label.GetNode().Rect().Position();
    EXPECT_LT(first.x, middle.x);
    EXPECT_GT(first.y, middle.y);
    EXPECT_LT(first.y, middle.y + SelectedWordView::PillHeight / 2);
    // Index 5 is past the two letters on the label, and the answer falls back to the label's own
    // position.
    Vec2 none = CanvasService::WorldToCanvas(label.GetLetterPos(5));
    EXPECT_NEAR(none.x, middle.x, 0.01f);
    EXPECT_NEAR(none.y, middle.y, 0.01f);
}

} // namespace
