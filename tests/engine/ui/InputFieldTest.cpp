/*
 * Drives an InputField through the scene's event system and checks its text, label, placeholder,
 * caret and end-of-edit signal. The fixture wires one field to its child nodes and collects each
 * ended edit in ends. Typed text is sent to events, not to the field, so it arrives only while the
 * field has focus, gained by a tap or by ActivateInputField.
 */
#include "UiScene.h"

#include "engine/ui/controls/InputField.h"

using namespace UiTest;

namespace {

class InputFieldTest : public UiScene {
protected:
    Node& fieldNode = AddBox("field", {100, 1000, 800, 120});
    InputField& field = fieldNode.AddComponent<InputField>();
    Node& textNode = fieldNode.AddChild("text");
    TextBox& text = textNode.AddComponent<TextBox>();
    Node& placeholder = fieldNode.AddChild("placeholder");
    Node& caret = fieldNode.AddChild("caret");
    Node& other = AddBox("other", {100, 100, 200, 200});
    std::vector<std::string> ends;

    InputFieldTest()
    {
        textNode.Rect().Stretch();
        field.SetTextComponent(text);
        field.SetPlaceholder(&placeholder);
        field.SetCaret(&caret);
        field.OnEndEdit.Connect([this](const std::string& s) { ends.push_back(s); });
    }
    void Type(std::string s)
    {
        events.TextInput(std::move(s));
        Frame();
    }
};

TEST_F(InputFieldTest, TypingGoesIntoTheTappedFieldAndShowsInItsLabel)
{
    Type("lost");
    EXPECT_EQ(field.Text(), ""); // not selected yet
    EXPECT_TRUE(placeholder.ActiveSelf());
    EXPECT_FALSE(caret.ActiveSelf());

    Tap({500, 1060});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(caret.ActiveSelf());
    Type("h\xC3\xA9llo");
    EXPECT_EQ(field.Text(), "h\xC3\xA9llo");
    EXPECT_EQ(text.text, field.Text());
    EXPECT_FALSE(placeholder.ActiveSelf());
    Type("\b\b\b");
    EXPECT_EQ(field.Text(), "h\xC3\xA9");
    Type("\b");
    EXPECT_EQ(field.Text(), "h"); // the two bytes of one letter go together
    // One letter is left for three backspaces; the two extra ones must do nothing on an empty
    // text.
    Type("\b\b\b");
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(placeholder.ActiveSelf());

    // A press elsewhere ends the edit.
    Type("name");
    Tap({150, 150});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"name"});
    Type("x");
    EXPECT_EQ(field.Text(), "name");
}

TEST_F(InputFieldTest, MaxLengthCountsLettersAndBadInputIsDropped)
{
    field.SetMaxLength(4);
    field.ActivateInputField();
    // The literal is split because a, b and c are hex digits and would otherwise join the \xC3
    // escape. The limit counts letters: two of two bytes each, then a and b, so c is dropped and
    // the caret stands at 4 in a text of 6 bytes.
    Type("\xD0\x96\xD0\x96\x01\xFF\xC3"
         "abc"); // two letters, a control, broken bytes, then three
    EXPECT_EQ(field.Text(), "\xD0\x96\xD0\x96"
                            "ab");
    EXPECT_EQ(field.CaretPosition(), 4);
    field.SetText("much too long");
    EXPECT_EQ(field.Text(), "much");

    Type("\b\nzz"); // a line break ends the edit; what follows is not typed
    EXPECT_EQ(field.Text(), "muc");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"muc"});
}

TEST_F(InputFieldTest, CaretBlinksWhileFocusedAndAFieldThatIsNotInteractableTakesNothing)
{
    field.ActivateInputField();
    Frame();
    bool first = caret.ActiveSelf();
    // The cast rounds down, so one more frame is added to be sure of passing a toggle.
    Frame(static_cast<int>(InputField::CaretBlinkPeriod / FrameSeconds) + 1);
    EXPECT_NE(caret.ActiveSelf(), first);
    field.DeactivateInputField();
    EXPECT_FALSE(caret.ActiveSelf());

    field.SetInteractable(false);
    Tap({500, 1060});
    EXPECT_FALSE(field.IsFocused());
    Type("abc");
    EXPECT_EQ(field.Text(), "");
}

} // namespace
