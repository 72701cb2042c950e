#include "meta/menu/MenuConnections.h"

#include "meta/menu/MenuActionUtility.h"

namespace Tamarind::UI {


namespace MenuSun {

// TODO(lead): Engine::Ref<SunAnimationView> sun; (the holder made by Create)

void Create(Engine::Node&)
{
    // TODO(lead): sun = SunAnimationView::Create(place).Weak<SunAnimationView>();
}

void Show()
{
    // TODO(lead): if (auto* view = sun.Get()) view->Show();
}

void Hide()
{
    // TODO(lead): if (auto* view = sun.Get()) view->Hide();
}

void Collect(int)
{
    // TODO(lead): if (auto* view = sun.Get()) view->Collect(brilliance);
}

void LanguageChanged()
{
    // TODO(lead): if (auto* view = sun.Get()) view->LanguageChanged();
}

Engine::Node* Current()
{
    // TODO(lead): return sun ? sun->Current() : nullptr;
    return nullptr;
}

Engine::Node* Holder()
{
    // TODO(lead): return sun ? &sun->GetNode() : nullptr;
    return nullptr;
}

} // namespace MenuSun

} // namespace Tamarind::UI
