/*
 * Checks its settings when shown, then starts a routine that waits, measures the first label and
 * applies that one decision to every label still alive.
 */
#include "core/ui/behaviours/AdjustWrapping.h"

#include "engine/Log.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

void AdjustWrapping::OnShown()
{
    if (texts.empty()) {
        Log::Error("Please set texts!");
        return;
    }
    if (maxWordCount == 0) {
        Log::Error("Please set maxWordCount!");
        return;
    }
    // Run calls front() on the list, so an empty one must have been turned away before this.
    StartRoutine(Run());
}

bool AdjustWrapping::ShouldWrap(std::string_view text, int maxWordCount)
{
    // With maxWordCount 2, "a b" stays on one line and "a b c" wraps.
    return std::count(text.begin(), text.end(), ' ') >= maxWordCount;
}

Routine AdjustWrapping::Run()
{
    co_await Frames{SettleFrames};
    auto* first = texts.front().Get();
    if (!first) co_return;
    // Spaces as shown: those inside markup tags are no word breaks.
    bool wrap = ShouldWrap(first->PlainText(), maxWordCount);
    for (auto& ref : texts)
        if (auto* label = ref.Get()) label->SetWrap(wrap);
}

} // namespace Tamarind::UI
