#pragma once
// LocalisedTextMaterial: marks a localised label as drawn in the bold face.
// A scene setting only; nothing reads it yet.

#include "engine/Component.h"

namespace Tamarind::UI {

class LocalisedTextMaterial : public Engine::Component {
public:
    bool bold = false;
};

} // namespace Tamarind::UI
