#pragma once
// Rich text: the tags a Label reads, turned into styled code points.
//
//   <color=#rrggbb> or #rrggbbaa   <size=40> (canvas units) or <size=80%>
//   <b> (one weight heavier)  <u> (underline)  <link="id"> (tappable)
//   <wave>  {fade}  {offset}   animated effects, closed by </wave>, {/fade}, {/offset}
//
// A tag that is not one of these, is malformed, or closes what is not open
// stays in the text as written: a stray "<" in a sentence must not vanish.
// Tags left open run to the end. With markup off nothing is read as a tag
// (names and texts from other players). With markup on, a backslash before
// "<", "{" or another backslash shows that character as it is: EscapeRichText
// makes any text safe to place between tags.

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Engine {

struct TextStyle {
    bool hasColor = false;
    Color color;
    float size = 0;        // canvas units; 0: the label's size
    float sizeFactor = 1;  // from a percentage
    bool bold = false;
    bool underline = false;
    int link = -1;         // index into RichText::links
    bool wave = false, fade = false, offset = false;
    bool operator==(const TextStyle&) const = default;
    bool Animated() const { return wave || fade || offset; }
};

struct RichChar {
    char32_t code = 0;
    int style = 0;
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<TextStyle> styles{TextStyle{}}; // styles[0] is plain
    std::vector<std::string> links;
    bool Animated() const;
    std::string Plain() const; // UTF-8, tags removed
};

RichText ParseRichText(std::string_view utf8, bool markup);
// The text with a backslash before every "<", "{" and "\\", so that rich text
// shows it as written.
std::string EscapeRichText(std::string_view utf8);
// UTF-8 to code points; bad bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Tamarind::Engine
