/*
 * Checks the markup parser by flattening its result into short strings, one code per shown
 * character, so that a table row states input, visible text and styling side by side. A character
 * holds an index into the result's style list, and a style holds an index into the link list; the
 * helpers follow both steps. Further cases cover markup switched off, escaped text that must
 * survive parsing, and UTF-8 in both directions.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace Tamarind::Engine;

namespace {

// Which style each shown character has, written compactly for the table.
std::string StyleOf(const RichText& r, std::size_t i)
{
    auto& s = r.styles[static_cast<std::size_t>(r.chars[i].style)];
    std::string out;
    if (s.hasColor) out += "c";
    if (s.size > 0) out += "s" + std::to_string(static_cast<int>(s.size));
    // A factor of 1 means no relative size. The cast drops any fraction, so 50% is held as 0.5 and
    // prints as "f50".
    if (s.sizeFactor != 1) out += "f" + std::to_string(static_cast<int>(s.sizeFactor * 100));
    if (s.bold) out += "b";
    if (s.underline) out += "u";
    // Link indexes start at 0 and a negative one means no link, so the test must come before the
    // subscript.
    if (s.link >= 0) out += "l" + r.links[static_cast<std::size_t>(s.link)];
    if (s.wave) out += "w";
    if (s.fade) out += "F";
    if (s.offset) out += "o";
    // An unstyled character still yields a token, which keeps tokens and characters in step:
    // "<b>a</b>b" gives "b -".
    return out.empty() ? "-" : out;
}

std::string Styles(const RichText& r)
{
    std::string out;
    for (std::size_t i = 0; i < r.chars.size(); ++i) out += (i ? " " : "") + StyleOf(r, i);
    return out;
}

struct Case {
    const char* input;
    const char* plain;
    const char* styles;
};

TEST(RichText, TagsAndBadTags)
{
    const Case cases[] = {
        {"ab", "ab", "- -"},
        {"<b>a</b>b", "ab", "b -"},
        {"<color=#ff0000>a</color>", "a", "c"},
        {"<color=#ff000080>a", "a", "c"},                 // open to the end
        {"<size=40>a</size><size=50%>b</size>", "ab", "s40 f50"},
        {"<link=\"shop\">a</link>b", "ab", "lshop -"},
        {"<u><b>a</u>b</b>", "ab", "bu b"},              // crossed closing keeps the inner tag
        {"<wave>a</wave>{fade}b{/fade}{offset}c{/offset}", "abc", "w F o"},
        // Not tags: shown as written.
        {"a<c", "a<c", "- - -"},
        {"<i>x</i>", "<i>x</i>", "- - - - - - - -"},
        {"<color=#zz0000>x", "<color=#zz0000>x", "- - - - - - - - - - - - - - - -"},
        {"</b>x", "</b>x", "- - - - -"},
        {"<size=-3>x", "<size=-3>x", "- - - - - - - - - -"},
        {"{fade}x{/wave}", "x{/wave}", "F F F F F F F F"},
        {"<b\n>", "<b\n>", "- - - -"},
    };
    for (auto& c : cases) {
        auto r = ParseRichText(c.input, true);
        EXPECT_EQ(r.Plain(), c.plain) << c.input;
        EXPECT_EQ(Styles(r), c.styles) << c.input;
    }
}

TEST(RichText, MarkupOffReadsNothing)
{
    auto r = ParseRichText("<b>Ann</b>{fade}", false);
    EXPECT_EQ(r.Plain(), "<b>Ann</b>{fade}");
    // The one style left is the base style, present even when no tag is read.
    EXPECT_EQ(r.styles.size(), 1u);
}

TEST(RichText, EscapedTextShowsAsWrittenBetweenTags)
{
    for (const char* text : {"<b>Ann</b> {fade}", "a\\<b>", "\\", "{/offset}<"}) {
        auto r = ParseRichText("{fade}" + EscapeRichText(text) + "{/fade}", true);
        EXPECT_EQ(r.Plain(), text);
        // Base style plus the outer fade makes two. A third would mean that a tag inside the
        // escaped text was read as markup.
        EXPECT_EQ(r.styles.size(), 2u) << text << ": the fade and nothing else";
    }
    EXPECT_EQ(ParseRichText("\\x\\", true).Plain(), "\\x\\") << "a lone backslash stays";
}

TEST(RichText, Utf8AndColours)
{
    auto r = ParseRichText("<color=#00ff0080>Ça ß Ж</color>", true);
    ASSERT_EQ(r.chars.size(), 6u);
    EXPECT_EQ(r.chars[0].code, U'Ç');
    EXPECT_EQ(r.chars[5].code, U'Ж');
    auto& s = r.styles[static_cast<std::size_t>(r.chars[0].style)];
    EXPECT_FLOAT_EQ(s.color.g, 1);
    // The last two hex digits are alpha: 0x80 is 128, so about 0.502 once divided by 255.
    EXPECT_NEAR(s.color.a, 128 / 255.0, 1e-6);
    // A broken byte becomes a replacement character, not a crash or a cut.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(EncodeUtf8(U"Ə\uFFFD"), "Ə\xEF\xBF\xBD");
}

} // namespace
