#pragma once
// ReportInvalidWordPopupView: a word the level took that should not count,
// picked from the words found on it and sent as a report. The popup stays
// open after a report; its other button switches to the missing-word report.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <functional>
#include <string>

namespace Tamarind::Engine {
class Button;
class ToggleGroup;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class WordSelectButton;

class ReportInvalidWordPopupView : public UI::GamePopupView<ReportInvalidWordPopupView> {
public:
    static inline const std::string ViewId = "ReportInvalidWordPopupView";
    static constexpr float SwitchFadeSeconds = 0.2f;

    // Scene parts.
    std::function<WordSelectButton&(Engine::Node& parent)> wordSelect;
    Engine::Ref<Engine::Node> layout;
    Engine::Ref<Engine::Button> reportButton;
    Engine::Ref<Engine::Button> missingOptionButton;
    Engine::Ref<Engine::ToggleGroup> toggleGroup;

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnCloseEnd() override;

    void MissingWord();
    void SetSelectedWord(const std::string& selectedWord) { currentWord = selectedWord; }
    void Report();
    const std::string& CurrentWord() const { return currentWord; }
    // Rows now in the list.
    std::vector<WordSelectButton*> Rows() const;

private:
    void ClearRows();

    std::string currentWord;
    Engine::ScopedConnection reportConnection;
    Engine::ScopedConnection missingConnection;
    std::vector<Engine::ScopedConnection> rowConnections;
    bool reporting = false;
};

} // namespace Tamarind::Gameplay
