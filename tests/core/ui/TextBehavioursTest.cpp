// The behaviours that read a label's laid-out text, with the game's fonts.

#include "core/ui/behaviours/ClickWordInTextTest.h"
#include "core/ui/behaviours/EqualFontSizes.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Label.h"

#include "../../engine/ui/UiScene.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

using namespace Tamarind::UI;
using Tamarind::Engine::Label;

using namespace Tamarind::Engine;

namespace {

namespace fs = std::filesystem;

// Gives each test a private asset root that holds just the game's fonts, so labels are laid out
// with real glyph sizes. The asset root and the font state are shared by the whole process, so
// SetUp replaces them and TearDown puts them back.
class TextScene : public UiTest::UiScene {
protected:
    // The process id keeps test programs that run side by side out of each other's folder. Tests
    // within one process share the path, which is why SetUp empties it first.
    fs::path root = fs::temp_directory_path() / fmt::format("tamarind-text-behaviours-{}", ::getpid());
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown has the
    // earlier value to restore.
    fs::path previousRoot = Assets::Root();

    void SetUp() override
    {
        fs::remove_all(root);
        fs::create_directories(root / "Fonts");
        int found = 0;
        std::error_code ec;
        // With an error code, a missing font folder gives an empty loop instead of an exception,
        // and the assertion below then reports the path. Fonts from nested folders are linked side
        // by side into one flat folder.
        for (auto& entry : fs::recursive_directory_iterator(TAMARIND_TEST_FONT_DIR, ec))
            if (entry.path().extension() == ".ttf") {
                fs::create_symlink(entry.path(), root / "Fonts" / entry.path().filename(), ec);
                ++found;
            }
        ASSERT_GT(found, 0) << "The game's fonts were not found under " << TAMARIND_TEST_FONT_DIR;
        Assets::SetRoot(root);
        Fonts::Reset();
        Fonts::SetPixelsPerUnit(1);
    }
    void TearDown() override
    {
        Fonts::Reset();
        Assets::SetRoot(previousRoot);
        std::error_code ec;
        // The error code overload keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(root, ec);
    }

    // Places the box relative to the centre of the parent and turns wrapping off, so a long text
    // has to shrink or overflow on its one line. The node owns the label; the reference lasts as
    // long as that component.
    Label& AddLabel(Node& parent, const std::string& text, Vec2 size, Vec2 position = {})
    {
        auto& node = parent.AddChild("label");
        node.Rect().Place({0.5f, 0.5f}, size, position);
        auto& label = node.AddComponent<Label>();
        label.SetWrap(false);
        label.SetText(text);
        return label;
    }
};

TEST_F(TextScene, EqualFontSizesGivesAllTheSmallestAutomaticSize)
{
    auto& row = scene.Root().AddChild("row");
    // The row stays inactive until its labels and the component's list are complete.
    row.SetActive(false);
    // The same box, texts of three lengths: the longest shrinks most.
    const char* texts[] = {"Play", "Continue the game", "Go"};
    std::vector<Label*> labels;
    auto& equal = row.AddComponent<EqualFontSizes>();
    for (const char* text : texts) {
        auto& label = AddLabel(row, text, {400, 120});
        // Automatic sizing is off, but the range is still set: the expected result is a fixed
        // size, with the maximum of 90 left in place.
        label.SetAutoSize(false, 20, 90);
        labels.push_back(&label);
        equal.texts.push_back(label.Weak<Label>());
    }
    // What automatic sizing alone gives the longest text.
    auto& probe = AddLabel(scene.Root(), texts[1], {400, 120});
    probe.SetAutoSize(true, 20, 90);
    float smallest = probe.ShownFontSize();
    // The size must lie strictly inside the range. At 90 no text would have needed to shrink, and
    // at 20 the limit rather than the text would have decided.
    ASSERT_LT(smallest, 90);
    ASSERT_GT(smallest, 20);

    row.SetActive(true);
    Frame(4);
    for (auto* label : labels) {
        EXPECT_FALSE(label->AutoSize());
        EXPECT_FLOAT_EQ(label->FontSize(), smallest) << label->Text();
        EXPECT_FLOAT_EQ(label->ShownFontSize(), smallest) << label->Text();
        EXPECT_FLOAT_EQ(label->AutoSizeMax(), 90); // its range kept
    }
}

TEST_F(TextScene, ATapOnALetterOfAListedWordRaisesThatWord)
{
    auto& label = AddLabel(scene.Root(), "Read the terms and the privacy policy", {1100, 100}, {0, 0});
    label.SetFontSize(40);
    auto& words = label.GetNode().AddComponent<ClickWordInTextTest>();
    // The word "absent" is listed but does not occur in the text, so it checks that a failed
    // search raises nothing.
    words.ClickableWords = {"", "terms", "privacy", "absent"};
    std::vector<std::string> clicked;
    words.OnWordClick.Connect([&](const std::string& w) { clicked.push_back(w); });
    Frame(); // started: takes the label on its node

    auto rects = label.CharacterRects();
    // There is one rectangle for each character, spaces included, so an index into the string is
    // also an index into the rectangles.
    ASSERT_EQ(rects.size(), std::string("Read the terms and the privacy policy").size());
    auto centreOf = [&](int pos) {
        Vec2 local = rects[static_cast<std::size_t>(pos)].Center();
        return label.Rect().LocalToWorld(local);
    };
    Tap(centreOf(11)); // the "r" of "terms"
    Tap(centreOf(2));  // "Read": not listed
    // The word "privacy" covers indices 23 to 29, so 24 lies inside it.
    Tap(centreOf(24)); // the "v" of "privacy"
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms", "privacy"}));

    // Left and bottom edges count for a letter, right and top do not.
    auto r = rects[9];
    // With half-open boxes, a point on an edge where two letters touch belongs to one of them, not
    // both.
    EXPECT_TRUE(ClickWordInTextTest::Holds(r, {r.x, r.y}));
    EXPECT_FALSE(ClickWordInTextTest::Holds(r, {r.x + r.width, r.y}));
    EXPECT_FALSE(ClickWordInTextTest::Holds(r, {r.x, r.y + r.height}));
}

TEST_F(TextScene, WithoutALabelTheWordDetectorSwitchesItselfOff)
{
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    auto& words = scene.Root().AddChild("bare").AddComponent<ClickWordInTextTest>();
    Frame();
    Log::RemoveListener(listener);
    EXPECT_EQ(errors, (std::vector<std::string>{"TheTextComponent was not specified"}));
    EXPECT_FALSE(words.IsEnabled());
}

} // namespace
