#pragma once
// WordLetterTile: one letter slot of the word list. Until its word is found
// it is a faint well; a hinted letter stands in the well on its own, light
// with a dark rim so it reads on any picture; a found word's tile fades in
// as a cream tile and its letter appears as the letter flying from the grid
// lands. At the level's end the tile bursts into sparkles and shrinks away.
// The tile fills the slot it is put in. Main thread only.

#include "engine/Ref.h"
#include "gameplay/blocks/LetterTile.h"

#include <functional>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Blocks {

class WordLetterTile : public LetterTile {
public:
    // Tuning of the tile the builder makes, in seconds.
    static constexpr float FadeSeconds = 0.65f;     // lands with the letter's flight
    static constexpr float StartDelaySeconds = 0.05f;
    static constexpr float HintSeconds = 0.5f;
    static constexpr float HintPulse = 1.3f;
    static constexpr float BrillianceGrowScale = 0.9f;
    static constexpr float BrillianceGrowSeconds = 0.3f;
    static constexpr float BrilliancePause = 0.05f;
    static constexpr float BrillianceShrinkSeconds = 0.7f;

    // Scene settings.
    // Makes the level-end effect under the node given; it removes itself.
    std::function<Engine::Node&(Engine::Node& parent)> brillianceAnimation;
    Engine::Ref<Engine::Node> blankTileObj;
    float fadeAnimDuration = FadeSeconds;
    float startDelay = StartDelaySeconds;
    float hintAnimDuration = HintSeconds;
    float hintPulseScale = 1;

    // A tile with its well, its cream face, its letter and its sparkles,
    // stretched over parent.
    static WordLetterTile& Create(Engine::Node& parent);
    // The sparkle burst of the level's end.
    static Engine::Node& CreateBrilliance(Engine::Node& parent);

    void Setup(char32_t letter) override;
    void SetBlank() override;
    void SetShown() override;
    void ShowAsHint(bool animate);
    // The word was found: the face fades in, tile index after index delays.
    void Show(int index);
    void ToBrilliance(float delay);
    void SetLetterSize(float size);

    bool ShownAsHint() const { return shownAsHint; }

private:
    void StopAnimations();
    void SetHintLook(bool hint);

    bool shownAsHint = false;
};

} // namespace Tamarind::Blocks
