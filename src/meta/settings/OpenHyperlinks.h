#pragma once
// OpenHyperlinks: on a rich-text label, a tap on one of its <link="id">
// words opens the game's web page for that id ("terms", "privacy") through
// the platform's URL opener. A tap beside the links does nothing; an id
// that has no page is a fault of the text, said in the log.

#include "engine/Component.h"
#include "engine/ui/input/PointerEvent.h"

#include <map>
#include <string>

namespace Tamarind::UI {

class OpenHyperlinks : public Engine::Component, public Engine::IPointerClickHandler {
public:
    OpenHyperlinks();

    void OnPointerClick(const Engine::PointerEventData& event) override;
    // The page a link id opens; empty for an unknown id.
    std::string PageOf(const std::string& linkId) const;

private:
    std::map<std::string, std::string> pages;
};

} // namespace Tamarind::UI
