/*
 * Keeps the text as UTF-32 letters, so that a count of letters never cuts a multi-byte character,
 * and has Show put that many in the label. Play resets the clock and OnUpdate turns the time
 * passed into a count; SetText goes round the clock and shows everything.
 */
#include "gameplay/blocks/words/TextTypePlayer.h"

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace Tamarind::Blocks {

using namespace Engine;

namespace {
// Only the tag this player writes itself; the text has none (checked).
constexpr std::string_view HideRest = "<color=#00000000>";
} // namespace

void TextTypePlayer::Play(const std::string& utf8)
{
    letters = DecodeUtf8(utf8);
    canHideRest = letters.find_first_of(U"<{") == std::u32string::npos;
    elapsed = 0;
    playing = !letters.empty();
    Show(0);
}

void TextTypePlayer::SetText(const std::string& utf8)
{
    letters = DecodeUtf8(utf8);
    canHideRest = false;
    playing = false;
    Show(letters.size());
}

void TextTypePlayer::OnUpdate(float deltaTime)
{
    if (!playing) return;
    elapsed += deltaTime;
    // At 30 letters a second, 0.5 s gives 15 letters. Counting from the total time lets a slow
    // frame catch up several letters at once.
    auto due = static_cast<size_t>(elapsed * lettersPerSecond);
    if (due >= letters.size()) {
        playing = false;
        due = letters.size();
    }
    if (due != shown) Show(due);
}

void TextTypePlayer::Show(size_t count)
{
    shown = std::min(count, letters.size());
    auto* label = text.Get();
    if (!label) return;
    std::u32string_view all = letters;
    // With two letters of HELLO shown, the label gets HE, the tag, then LLO. Once all are out,
    // rich text goes off and the plain text is set.
    if (canHideRest && shown < letters.size()) {
        label->SetRichText(true);
        label->SetText(EncodeUtf8(all.substr(0, shown)) + std::string(HideRest) + EncodeUtf8(all.substr(shown)));
    } else {
        label->SetRichText(false);
        label->SetText(EncodeUtf8(all.substr(0, shown)));
    }
}

} // namespace Tamarind::Blocks
