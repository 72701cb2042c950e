// The settings' switch in a small scene, and the texts and links that the
// settings, the terms popup and the developers' panel make.

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/admin/AdminPopupView.h"
#include "meta/settings/OpenHyperlinks.h"
#include "meta/settings/SettingsPopupView.h"
#include "meta/settings/TermsAndConditionView.h"
#include "meta/settings/ToggleButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace Tamarind;
using namespace Tamarind::Engine;
using UI::ToggleButton;

// Holds one switch and records what its listener is told. Taps go in through the button's click
// event, frames are run by hand, and the tests then compare the knob, the colour and the recorded
// calls.
class ToggleButtonTest : public ::testing::Test {
protected:
    ToggleButtonTest()
    {
        auto& holder = scene.Root().AddChild("holder");
        // The switch is built while its holder is off and becomes active only when complete. The
        // listener is added after that, so the record starts empty whatever happens during setup.
        holder.SetActive(false);
        toggle = &ToggleButton::Create(holder, "soundToggle");
        holder.SetActive(true);
        toggle->AddValueListener([this](bool on) { heard.push_back(on); });
        Run(0.1f);
    }

    void Run(float seconds)
    {
        // Rounds to whole frames: 0.05 seconds gives 3 frames and 0.3 gives 18.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    // Fires the click directly, so neither the layout nor hit testing plays a part.
    void Tap() { toggle->button.Get()->OnClick.Emit(); }
    Vec2 Knob() const { return toggle->buttonImage.Get()->Rect().AnchoredPosition(); }
    Vec2 Place(const Ref<Node>& anchor) const { return anchor.Get()->Rect().AnchoredPosition(); }

    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    ToggleButton* toggle = nullptr;
    // Keeps each call in order, so a repeated or missing call shows up as well as a wrong value.
    std::vector<bool> heard;
};

TEST_F(ToggleButtonTest, TwoQuickTapsEndWhereTheyStartedAndTellBothStatesInOrder)
{
    // Sets a known start without adding to the record; the frames after it let that slide finish.
    toggle->SetValue(false);
    Run(0.3f);
    Tap();
    Run(0.05f); // the knob is still on its way
    Tap();
    // Checked before more frames run, so the listener must hear of each tap at once and not when
    // the slide ends.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->Value());
    // Long enough for the second slide to finish. Had the first one kept going, it would have
    // pulled the knob towards the on place.
    Run(ToggleButton::SlideSeconds + 0.05f);
    EXPECT_EQ(Knob(), Place(toggle->offPosition));
    EXPECT_EQ(toggle->image.Get()->GetColor(), toggle->offColor);
}

TEST_F(ToggleButtonTest, SetValueShowsTheStateWithoutTellingTheListeners)
{
    toggle->SetValue(true);
    Run(ToggleButton::SlideSeconds / 2);
    // Halfway through, the knob must not have arrived yet, which shows that it slides instead of
    // jumping.
    EXPECT_NE(Knob(), Place(toggle->onPosition));
    Run(ToggleButton::SlideSeconds);
    EXPECT_EQ(Knob(), Place(toggle->onPosition));
    EXPECT_EQ(toggle->image.Get()->GetColor(), toggle->onColor);
    EXPECT_TRUE(heard.empty());
}

TEST(SettingsLinks, TheFeedbackMailCarriesTheIdEncodedSoNoIdEndsItsBody)
{
    // Encoding works on UTF-8 bytes, so the single letter ö becomes two escapes, %C3%B6.
    struct Case {
        const char* id;
        const char* shown; // as the body carries it
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"a b", "a%20b"},
        // A crafted id cannot add fields to the mail or cut its body short.
        {"x&subject=evil#", "x%26subject%3Devil%23"},
        {"Jörg", "J%C3%B6rg"},
    };
    for (const auto& c : cases) {
        const std::string link = UI::SettingsPopupView::FeedbackLink(c.id);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(link.rfind("mailto:" + UI::SettingsPopupView::SupportMail() + "?subject=", 0), 0u) << link;
        EXPECT_NE(link.find("&body=Please%20do%20not%20delete%20this%20information"), std::string::npos) << link;
        // The encoded line breaks on both sides pin down the whole id: extra or lost characters
        // would break the match.
        EXPECT_NE(link.find(std::string("%0D%0AUser%20ID%3A%20") + c.shown + "%0D%0A------------------"),
                  std::string::npos)
            << link;
        // The marker in the text must have been replaced by the id.
        EXPECT_EQ(link.find("USERIDTEXT"), std::string::npos);
        // A bare # would start the fragment of the link and end the body there.
        EXPECT_EQ(link.find('#'), std::string::npos) << link;
        // The link's own subject follows a question mark, so "&subject" could only come from an id
        // that was not encoded.
        EXPECT_EQ(link.find("&subject"), std::string::npos) << link;
    }
    // The subject is encoded too: the title may hold spaces or an ampersand.
    EXPECT_NE(UI::SettingsPopupView::FeedbackLink("abc").find("?subject=" + std::string("Tamarind%20Feedback&body=")),
              std::string::npos);
}

TEST(SettingsLinks, TheTermsTextsLinksOpenTheirPagesAndTurnPurple)
{
    UI::OpenHyperlinks links;
    EXPECT_EQ(links.PageOf("terms"), "https://" + UI::SettingsPopupView::WebHost() + "/termsandconditions");
    EXPECT_EQ(links.PageOf("privacy"), UI::SettingsPopupView::WebPage("/privacypolicy"));
    // An unknown link id gives an empty page instead of an error.
    EXPECT_EQ(links.PageOf("help"), "");
    // Only the colour value is replaced, in both places; the link tags must survive, since their
    // ids are what PageOf looks up.
    EXPECT_EQ(
        UI::TermsAndConditionView::ShownTerms(
            R"(<link="terms"><color="blue">Terms</color></link> & <link="privacy"><color="blue">P</color></link>)"),
        R"(<link="terms"><color=#924EF3>Terms</color></link> & <link="privacy"><color=#924EF3>P</color></link>)");
}

TEST(AdminPanel, OnlyPositiveWholeNumbersAreApplied)
{
    // Zero means refused. The entire text has to be a number, so "12a" is not read as 12 and " 7"
    // fails for its space; the last case is too large for a 32-bit int.
    const std::pair<const char*, int> cases[] = {{"2", 2},   {"25", 25}, {"", 0},    {"0", 0},          {"-3", 0},
                                                 {"12a", 0}, {" 7", 0},  {"3.5", 0}, {"99999999999", 0}};
    for (auto [text, number] : cases) EXPECT_EQ(Admin::AdminPopupView::PositiveNumber(text), number) << text;
}

TEST(AdminPanel, TheSummaryListsTheRemindersOrSaysThereAreNone)
{
    // The summary's own line break is kept and the added ones are \r\n. Each reminder is preceded
    // by a break, so the text ends without one.
    EXPECT_EQ(Admin::AdminPopupView::SummaryText("Menu: 1\n", {}), "Menu: 1\n\r\n\r\nNo notifications configured!");
    EXPECT_EQ(Admin::AdminPopupView::SummaryText("Menu: 1\n", {"09:00 a", "18:00 b"}),
              "Menu: 1\n\r\nNotifications:\r\n09:00 a\r\n18:00 b");
}

} // namespace
