#pragma once
// AlphaController: fades every picture, raw picture and label under its
// object together, keeping each one's colour. The targets are collected on
// the first fade from what is active then; objects made or activated later
// are not faded.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace Tamarind::Engine {
class Image;
class RawImage;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class AlphaController : public TamBehaviour {
public:
    // To alpha over duration seconds (frame time); at once for 0.
    void ToAlpha(float alpha, float duration);
    void Initialize();

    std::vector<Engine::Ref<Engine::Image>> images;
    std::vector<Engine::Ref<Engine::RawImage>> rawImages;
    std::vector<Engine::Ref<Engine::Label>> texts;

private:
    bool isInitialized = false;
};

} // namespace Tamarind::UI
