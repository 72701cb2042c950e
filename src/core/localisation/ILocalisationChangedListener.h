#pragma once
// ILocalisationChangedListener: told after the current text table was
// replaced, so whatever shows a text can show it in the new language.

namespace Tamarind {

class ILocalisationChangedListener {
public:
    virtual ~ILocalisationChangedListener() = default;
    virtual void LocalisationChanged() = 0;
};

} // namespace Tamarind
