/*
 * Turns a tap on a label into an opened web page. The label names the link under the tap, PageOf
 * finds its page in a map filled once by the constructor, and the platform's opener receives it.
 */
#include "meta/settings/OpenHyperlinks.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "meta/settings/SettingsPopupView.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

namespace Tamarind::UI {

using namespace Engine;

OpenHyperlinks::OpenHyperlinks()
    : pages{{"terms", SettingsPopupView::WebPage(SettingsPopupView::TermsPath)},
            {"privacy", SettingsPopupView::WebPage(SettingsPopupView::PrivacyPath)}}
{}

std::string OpenHyperlinks::PageOf(const std::string& linkId) const
{
    auto it = pages.find(linkId);
    // An unknown id gives an empty string, which OnPointerClick tests before opening.
    return it == pages.end() ? std::string() : it->second;
}

void OpenHyperlinks::OnPointerClick(const PointerEventData& event)
{
    auto* label = GetComponent<Label>();
    if (!label) return;
    // LinkAt is asked in the label's own space, so the world position is converted first.
    const std::string link = label->LinkAt(Rect().WorldToLocal(event.position));
    if (link.empty()) return;
    const std::string page = PageOf(link);
    if (page.empty()) {
        Log::Error("[OpenHyperlinks] the text links to \"{}\", which has no page", link);
        return;
    }
    if (auto* services = Platform::Services::Current(); services && services->Urls) services->Urls->Open(page);
}

} // namespace Tamarind::UI
