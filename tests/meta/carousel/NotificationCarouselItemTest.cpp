// A tip card's text: a phrase between the only two double quotes is shown in
// the link style, its lead-in only when it has two letters or more; any other
// text is shown as written.

#include "meta/carousel/NotificationCarouselItem.h"

#include <gtest/gtest.h>

namespace {

using Tamarind::UI::NotificationCarouselItem;

TEST(NotificationCarouselItemTest, OnlyAThreePartTextGetsALink)
{
    const std::string open = "<color=#12ACFA><u>", close = "</u></color>";
    struct Case {
        std::string text, shown;
    } cases[] = {
        {"Tap the \"Lucky Wheel\" now.", "Tap the " + open + "Lucky Wheel" + close + " now."},
        {"\"Sign in\" to keep it safe.", open + "Sign in" + close + " to keep it safe."},
        {"A \"b\"", "A " + open + "b" + close},       // two letters before: kept
        {"A\"b\" c", open + "b" + close + " c"},      // one letter before: left out
        {"É\"b\"", open + "b" + close},               // one letter in two bytes is still one
        {"Éé\"b\"", "Éé" + open + "b" + close},
        {"One \" quote", "One \" quote"},
        {"\"Two\" and \"two\"", "\"Two\" and \"two\""},
        {"No quotes at all.", "No quotes at all."},
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationCarouselItem::Linked(c.text), c.shown) << c.text;
}

} // namespace
