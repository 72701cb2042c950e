/*
 * Gathers weak references to the graphics below its node, then walks the three lists on each fade
 * and skips those that no longer exist.
 */
#include "core/ui/behaviours/AlphaController.h"

#include "core/ui/TweenShortcuts.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {

template <class T>
void Collect(Node& root, std::vector<Ref<T>>& into)
{
    // Appends without clearing, so entries already in the list stay; a repeated Initialize would
    // list the same graphics again.
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found);
    for (auto* graphic : found) into.push_back(graphic->template Weak<T>());
}

template <class T>
void Fade(const std::vector<Ref<T>>& graphics, float alpha, float duration)
{
    for (auto& ref : graphics) {
        auto* graphic = ref.Get();
        if (!graphic) continue;
        // The newest request wins: an older fade would overwrite it.
        Tweens::Kill(graphic);
        // Exactly 0 sets the alpha directly, with no tween left running.
        if (duration != 0) TweenShortcuts::FadeTo(*graphic, alpha, duration);
        else graphic->SetAlpha(alpha);
    }
}

} // namespace

void AlphaController::Initialize()
{
    Collect(GetNode(), images);
    Collect(GetNode(), rawImages);
    Collect(GetNode(), texts);
    isInitialized = true;
}

void AlphaController::ToAlpha(float alpha, float duration)
{
    // Later fades reuse the lists, so the tree is searched just once here.
    if (!isInitialized) Initialize();
    Fade(images, alpha, duration);
    Fade(texts, alpha, duration);
    Fade(rawImages, alpha, duration);
}

} // namespace Tamarind::UI
