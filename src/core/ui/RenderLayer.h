#pragma once
// The named render layer of an object ("Default", "UI"). Objects on the UI
// layer stand above the popups' blur.

#include "engine/Component.h"

#include <string>

namespace Tamarind {

class RenderLayer : public Engine::Component {
public:
    std::string Name = "Default";
};

} // namespace Tamarind
