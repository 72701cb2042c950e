#pragma once
// BonusWordsPopupView: the bonus words found on the level and the gem jar
// they fill. With a full jar it offers two collections: the jar's gems, or
// twice as many after a rewarded video. A collection credits the wallet,
// empties the stored jar and raises its cap in one step (so a quit during
// the gem flight neither loses the gems nor pays them twice); the gem
// reward then shows the gems flying. While it is open the game takes no
// input.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class Button;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class BonusWord;
class ProgressAnimator;

class BonusWordsPopupView : public GamePopupView<BonusWordsPopupView> {
public:
    static constexpr float GemRewardStartScale = 0.5f;
    static constexpr float DescriptionPopSeconds = 0.45f;
    static constexpr float DescriptionStartScale = 0.6f;

    // Scene parts.
    Engine::Ref<Engine::Node> verticalLayoutGroup;
    Engine::Ref<Engine::Node> gem;
    Engine::Ref<Engine::Node> collectButtons;
    Engine::Ref<Engine::Node> notFullBuffer;
    Engine::Ref<Engine::Label> bonusCacheDescriptionText;
    Engine::Ref<Engine::Label> collectText;
    Engine::Ref<Engine::Label> x2collectText;
    Engine::Ref<Engine::Label> goldAmountText;
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<Engine::Button> collectX2Button;
    std::function<BonusWord&(Engine::Node& parent)> bonusWordTemplate;
    Engine::Ref<Engine::Node> bonusWordsLayout;
    Engine::Ref<ProgressAnimator> progressAnimator;
    // The way into the word reports (on the crossword board only).
    Engine::Ref<Engine::Button> reportButton;

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnCloseStart() override;
    void OnCloseEnd() override;

    void Collect();
    void CollectX2();
    // Opens the missing-word report of the crossword level in play; nothing
    // without one.
    void ReportPopup();
    // Rows now in the list.
    int RowCount() const;

private:
    void DrawCache();
    void ClearRows();
    void Collected(int paid);
    void AfterReward();

    Engine::ScopedConnection collectConnection;
    Engine::ScopedConnection collectX2Connection;
    Engine::ScopedConnection reportConnection;
    bool waitingForVideo = false;
};

} // namespace Tamarind::UI
