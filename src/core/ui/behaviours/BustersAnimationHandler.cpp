/*
 * Draws a separate random index for each living label and shows the character found there, encoded
 * as UTF-8.
 */
#include "core/ui/behaviours/BustersAnimationHandler.h"

#include "core/common/Common.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace Tamarind::UI {

using namespace Engine;

void BustersAnimationHandler::ChangeCharecter()
{
    // With no characters there is nothing to draw from, so the labels keep their text.
    if (alpha.empty()) return;
    for (auto& ref : texts) {
        auto* label = ref.Get();
        if (!label) continue;
        int index = Common::Random().Next(static_cast<int>(alpha.size()));
        label->SetText(EncodeUtf8(std::u32string_view(alpha).substr(static_cast<std::size_t>(index), 1)));
    }
}

} // namespace Tamarind::UI
