/*
 * Drives LocalisedText components on real nodes and reads the result from the Label beside them.
 * The fixture writes an English and a Turkish table and starts in English; a language change then
 * reaches the shown labels through the listener mechanism of TextLocalisation. Compose, the
 * text-building step, is also tested alone with plain strings.
 */
#include "TextTableFixture.h"

#include "core/localisation/LocalisedText.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using namespace Tamarind::Engine;

namespace {

class LocalisedTextTest : public Testing::TextTableFixture {
protected:
    LocalisedTextTest()
    {
        WriteTable(Language::EN, {{TextNames::ConfirmText, "Take XXX gems"}, {TextNames::PlayText, "play"}});
        WriteTable(Language::TR, {{TextNames::ConfirmText, "XXX elmas"}, {TextNames::PlayText, "oyna"}});
        TextLocalisation::SetLanguage(Language::EN);
    }

    // The node is switched off before LocalisedText is added, so TextName and Capitalize are
    // already set when the component first becomes active. Switching it on and stepping one frame
    // then fills the label.
    Label& MakeLabel(const std::string& name, const std::string& textName, bool capitalize = false)
    {
        auto& node = scene.Root().AddChild(name);
        auto& label = node.AddComponent<Label>();
        node.SetActive(false);
        auto& text = node.AddComponent<LocalisedText>();
        text.TextName = textName;
        text.Capitalize = capitalize;
        node.SetActive(true);
        scene.Step(0.016f);
        return label;
    }

    // Members are built in the order they are declared, and the scene is constructed from the
    // clock, so the clock has to stay above it.
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
};

TEST_F(LocalisedTextTest, ShownTextsFollowEveryLanguageChangeHiddenOnesCatchUpWhenShown)
{
    auto& shown = MakeLabel("shown", "PlayText", true);
    auto& hidden = MakeLabel("hidden", "PlayText");
    auto& unnamed = MakeLabel("unnamed", "");
    EXPECT_EQ(shown.Text(), "PLAY");
    EXPECT_EQ(unnamed.Text(), "play"); // no name: the text of the first key

    // A hidden label keeps its English text through the change and reads the Turkish one as soon
    // as it is active again, without a frame in between.
    hidden.GetNode().SetActive(false);
    TextLocalisation::SetLanguage(Language::TR);
    EXPECT_EQ(shown.Text(), "OYNA");
    EXPECT_EQ(hidden.Text(), "play");
    hidden.GetNode().SetActive(true);
    EXPECT_EQ(hidden.Text(), "oyna");

    hidden.GetNode().Destroy();
    // Gives the destruction a frame to take effect before the next change notifies the listeners.
    scene.Step(0.016f);
    TextLocalisation::SetLanguage(Language::EN); // a destroyed text is no listener any more
    EXPECT_EQ(shown.Text(), "PLAY");
}

TEST_F(LocalisedTextTest, AnUnknownNameKeepsTheFirstKeyAndSaysSo)
{
    // Differs from PlayText only in the case of one letter, so the name lookup has to be
    // case-sensitive for this to count as unknown.
    auto& label = MakeLabel("typo", "Playtext");
    EXPECT_EQ(label.Text(), "play");
    EXPECT_FALSE(errors.empty());
}

TEST_F(LocalisedTextTest, ReplaceThenRemoveThenCapitalise)
{
    struct Case {
        const char* text;
        const char* xxx;
        const char* remove;
        const char* expected;
    };
    // In the row with "50 free", the text first becomes "Take 50 free gems", and removing "free "
    // then leaves "Take 50 gems". Removing first would find nothing to remove.
    for (auto [text, xxx, remove, expected] : std::vector<Case>{
             {"Take XXX gems", "", "", "Take XXX gems"},
             {"Take XXX gems", "50", "", "Take 50 gems"},
             {"no mark here", "50", "", "no mark here"},
             {"XXX and XXX", "ab", "", "ab and ab"},
             {"XXX and XXX", "XXXX", "", "XXXX and XXXX"}, // the replacement is not searched again
             {"Take XXX gems", "50 free", "free ", "Take 50 gems"}, // removal sees the replacement
             {"a-b-c", "", "-", "abc"},
         })
        EXPECT_EQ(LocalisedText::Compose(text, xxx, remove), expected) << text << " / " << xxx << " / " << remove;

    auto& label = MakeLabel("gems", "ConfirmText", true);
    // The replacement is lower case on purpose. "XXX elmas" becomes "iki elmas" and only then
    // capitals, by Turkish rules; capitalising before the replacement would leave "iki" small.
    label.GetNode().GetComponent<LocalisedText>()->XXXReplace = "iki";
    TextLocalisation::SetLanguage(Language::TR);
    EXPECT_EQ(label.Text(), "İKİ ELMAS");
}

} // namespace
