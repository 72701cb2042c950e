/*
 * Finds the scene's active UINavigation on first request and keeps it as a weak reference, so
 * callers must expect null when there is none. Navigation errors go to the descriptive error log
 * with their context.
 */
#include "core/component/TamBehaviour.h"
#include "core/errors/DescriptiveError.h"
#include "core/navigation/NavigationErrors.h"
#include "core/navigation/UINavigation.h"
#include "engine/Scene.h"

namespace Tamarind {

UI::UINavigation* TamBehaviour::Navigation()
{
    if (!navigation)
        if (auto* found = GetScene().FindActive<UI::UINavigation>()) navigation = found->Weak<UI::UINavigation>();
    return navigation.Get();
}

} // namespace Tamarind

namespace Tamarind::UI {

void ReportNavigationError(const std::exception& error, const std::string& context)
{
    DescriptiveError::Log(error, context);
}

} // namespace Tamarind::UI
