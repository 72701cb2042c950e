#include "core/component/TamBehaviour.h"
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
