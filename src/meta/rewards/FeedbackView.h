#pragma once
// FeedbackView: a short form for a player who does not enjoy the game. A
// written text is sent as an analytics event and counted as an answer; an
// empty one just closes the form.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind::Engine {
class Button;
class InputField;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class FeedbackView : public GamePopupView<FeedbackView> {
public:
    static constexpr int MaxFeedbackLength = 500;

    // Scene parts.
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> subtitle;
    Engine::Ref<Engine::InputField> feedbackTextField;
    Engine::Ref<Engine::Button> sendButton;

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnCloseEnd() override;

    void OnSend();
    static void SetText(Engine::Label& label, const std::string& text);
    // The title is the text before the first "|", the subtitle what follows.
    static std::pair<std::string, std::string> SplitTitle(const std::string& text);

private:
    Engine::ScopedConnection sendConnection;
};

} // namespace Tamarind::UI
