/*
 * Turns marked-up UTF-8 into a flat list of code points that index a shared style table, with the
 * conversions and escaping that go with it. ParseRichText decodes the input, walks it once and
 * offers possible tags to Parser, which writes straight into the result. An accepted tag changes
 * the style of the characters after it; a refused one leaves its opener as an ordinary character
 * and the walk goes on behind it. Parser stacks the open tags, so that a closing tag can bring
 * back what its opener replaced.
 */
#include "engine/ui/RichText.h"

#include <unicode/utf8.h>

#include <charconv>
#include <optional>

namespace Tamarind::Engine {

std::u32string DecodeUtf8(std::string_view s)
{
    std::u32string out;
    // An upper bound: a code point takes at least one byte.
    out.reserve(s.size());
    int32_t i = 0, length = static_cast<int32_t>(s.size());
    while (i < length) {
        UChar32 c;
        // Moves i past the sequence and makes c negative for ill-formed bytes, so broken input
        // still advances the loop.
        U8_NEXT(s.data(), i, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        char buffer[4];
        int32_t n = 0;
        UBool error = false;
        U8_APPEND(buffer, n, 4, static_cast<UChar32>(c), error);
        // Surrogates and values above U+10FFFF have no UTF-8 form; U+FFFD takes their place.
        if (error) {
            n = 0;
            U8_APPEND_UNSAFE(buffer, n, 0xFFFD);
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

bool RichText::Animated() const
{
    // Parser stores a style only once a character uses it, so a wave tag with nothing inside does
    // not count as animated.
    for (auto& s : styles)
        if (s.Animated()) return true;
    return false;
}

std::string RichText::Plain() const
{
    std::u32string text;
    for (auto& c : chars) text.push_back(c.code);
    return EncodeUtf8(text);
}

namespace {
enum class TagKind { Color, Size, Bold, Underline, Link, Wave, Fade, Offset };

std::optional<Color> ParseHexColor(std::string_view v)
{
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // Seven or nine characters with the '#', so at most eight hex digits, which fit in 32 bits.
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), value, 16);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (v.size() == 7) return Color::Rgb(value);
    // Alpha is the low byte: #ff000080 gives rgb 0xff0000 and alpha 128/255, about 0.5.
    return Color::Rgb(value >> 8, (value & 0xff) / 255.0f);
}

// A tag still open, with the whole style from just before it. Closing it reads back only the
// fields its kind controls.
struct Open {
    TagKind kind;
    TextStyle before;
};

// Tracks the style in force while characters are added. It writes into the RichText it was given,
// which must outlive it. currentIndex must stay a valid index into out.styles; it starts at the
// plain style 0.
class Parser {
public:
    explicit Parser(RichText& out) : out(out) {}

    // Tries the tag in text[0..close]; true when it was one.
    bool Apply(std::u32string_view tag, bool brace)
    {
        // A refused tag must leave no trace, since the caller then shows it as text: every check
        // that returns false comes before links, open or current change.
        std::string t = EncodeUtf8(tag);
        bool closing = t.starts_with("/");
        std::string name = closing ? t.substr(1) : t;
        std::string value;
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        std::optional<TagKind> kind;
        // The two bracket forms have separate names, so "fade" in angle brackets or "b" in braces
        // is not a tag.
        if (brace) {
            if (name == "fade") kind = TagKind::Fade;
            else if (name == "offset") kind = TagKind::Offset;
        } else {
            if (name == "color") kind = TagKind::Color;
            else if (name == "size") kind = TagKind::Size;
            else if (name == "b") kind = TagKind::Bold;
            else if (name == "u") kind = TagKind::Underline;
            else if (name == "link") kind = TagKind::Link;
            else if (name == "wave") kind = TagKind::Wave;
        }
        if (!kind) return false;
        if (closing) {
            if (!value.empty()) return false;
            // The innermost open tag of this kind is closed, even when others were opened after
            // it. With bold, then colour, then the end of bold, the bold goes and the colour
            // stays.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (it->kind != *kind) continue;
                // Restore what this tag changed, keeping the tags opened inside it.
                TextStyle restored = current;
                Undo(restored, it->kind, it->before);
                current = restored;
                // A reverse iterator's base() is one element further on, so next(it).base() is the
                // forward iterator to this very entry.
                open.erase(std::next(it).base());
                return true;
            }
            return false;
        }
        TextStyle next = current;
        switch (*kind) {
        case TagKind::Color: {
            auto c = ParseHexColor(value);
            if (!c) return false;
            next.hasColor = true;
            next.color = *c;
            break;
        }
        case TagKind::Size: {
            if (value.empty()) return false;
            bool percent = value.back() == '%';
            std::string number = percent ? value.substr(0, value.size() - 1) : value;
            float v = 0;
            auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
            if (ec != std::errc() || end != number.data() + number.size() || v <= 0) return false;
            if (percent) {
                // Percentages multiply when nested: 50% inside 80% gives a factor of 0.4.
                next.sizeFactor = current.sizeFactor * v / 100;
            } else {
                // An absolute size drops the percentages around it; closing the tag restores both
                // fields.
                next.size = v;
                next.sizeFactor = 1;
            }
            break;
        }
        case TagKind::Link: {
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (value.empty()) return false;
            // A repeated id gets a new entry, so two separate links stay apart by index.
            out.links.push_back(value);
            next.link = static_cast<int>(out.links.size()) - 1;
            break;
        }
        case TagKind::Bold:
            if (!value.empty()) return false;
            next.bold = true;
            break;
        case TagKind::Underline:
            if (!value.empty()) return false;
            next.underline = true;
            break;
        case TagKind::Wave:
            if (!value.empty()) return false;
            next.wave = true;
            break;
        case TagKind::Fade:
            if (!value.empty()) return false;
            next.fade = true;
            break;
        case TagKind::Offset:
            if (!value.empty()) return false;
            next.offset = true;
            break;
        }
        // Saved before current changes, so the entry holds the style to go back to.
        open.push_back({*kind, current});
        current = next;
        return true;
    }

    void Add(char32_t c)
    {
        // Style entries are shared: plain, bold, then plain again gives the indices 0, 1, 0. The
        // search runs only when the style differs from that of the last character added.
        if (!(current == out.styles[currentIndex])) {
            currentIndex = -1;
            for (std::size_t i = 0; i < out.styles.size(); ++i)
                if (out.styles[i] == current) currentIndex = static_cast<int>(i);
            if (currentIndex < 0) {
                out.styles.push_back(current);
                currentIndex = static_cast<int>(out.styles.size()) - 1;
            }
        }
        out.chars.push_back({c, currentIndex});
    }

private:
    // Copies back just the fields one tag kind sets, so that effects of other tags in s survive.
    static void Undo(TextStyle& s, TagKind kind, const TextStyle& before)
    {
        switch (kind) {
        case TagKind::Color:
            s.hasColor = before.hasColor;
            s.color = before.color;
            break;
        case TagKind::Size:
            s.size = before.size;
            s.sizeFactor = before.sizeFactor;
            break;
        case TagKind::Bold: s.bold = before.bold; break;
        case TagKind::Underline: s.underline = before.underline; break;
        case TagKind::Link: s.link = before.link; break;
        case TagKind::Wave: s.wave = before.wave; break;
        case TagKind::Fade: s.fade = before.fade; break;
        case TagKind::Offset: s.offset = before.offset; break;
        }
    }

    RichText& out;
    TextStyle current;
    int currentIndex = 0;
    std::vector<Open> open;
};
} // namespace

RichText ParseRichText(std::string_view utf8, bool markup)
{
    RichText out;
    auto text = DecodeUtf8(utf8);
    Parser parser(out);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A backslash before any other character, or at the end of the text, is shown as it is.
        if (markup && c == U'\\' && i + 1 < text.size() &&
            (text[i + 1] == U'<' || text[i + 1] == U'{' || text[i + 1] == U'\\')) {
            parser.Add(text[++i]);
            continue;
        }
        if (markup && (c == U'<' || c == U'{')) {
            char32_t closer = c == U'<' ? U'>' : U'}';
            auto end = text.find(closer, i + 1);
            // No tag spans a line or holds another opener.
            auto span = std::u32string_view(text).substr(i + 1, end == std::u32string::npos ? 0 : end - i - 1);
            // In "1 < 2" followed by a bold tag, the first closer found is the bold tag's. The
            // span then holds a second opener and is refused, so the lone "<" stays text and the
            // bold tag is still read on its own turn.
            if (end != std::u32string::npos && span.find_first_of(U"<{\n") == std::u32string_view::npos &&
                parser.Apply(span, c == U'{')) {
                i = end;
                continue;
            }
        }
        parser.Add(c);
    }
    return out;
}

std::string EscapeRichText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Going by bytes is enough: in UTF-8 the bytes of a multi-byte character are all 0x80 or above
    // and never match these three.
    for (char c : utf8) {
        if (c == '<' || c == '{' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace Tamarind::Engine
