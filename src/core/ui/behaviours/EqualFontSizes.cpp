/*
 * Works in two passes with a wait after each: automatic sizing goes on so that each label's own
 * fit can be measured, then off so that the common size can be written.
 */
#include "core/ui/behaviours/EqualFontSizes.h"

#include "engine/Log.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>

namespace Tamarind::UI {

using namespace Engine;

void EqualFontSizes::OnShown()
{
    if (texts.empty()) {
        Log::Error("Please set texts!");
        return;
    }
    StartRoutine(Run());
}

Routine EqualFontSizes::Run()
{
    // Each label keeps the size range its scene gave it.
    for (auto& ref : texts)
        if (auto* label = ref.Get()) label->SetAutoSize(true, label->AutoSizeMin(), label->AutoSizeMax());
    co_await Frames{SettleFrames};

    float smallest = std::numeric_limits<float>::infinity();
    for (auto& ref : texts)
        if (auto* label = ref.Get()) smallest = std::min(smallest, label->ShownFontSize());
    // Infinity is left only when no reference gave a label. Otherwise shown sizes of 32, 28 and 30
    // give 28.
    if (smallest == std::numeric_limits<float>::infinity()) smallest = 0;
    for (auto& ref : texts)
        if (auto* label = ref.Get()) label->SetAutoSize(false, label->AutoSizeMin(), label->AutoSizeMax());
    co_await Frames{SettleFrames};

    for (auto& ref : texts)
        if (auto* label = ref.Get()) label->SetFontSize(smallest);
}

} // namespace Tamarind::UI
