#pragma once
// LayoutElement: what a node asks of the layout group it sits in. A value
// below 0 leaves that size to the node's own content (its graphic or its own
// layout group). IgnoreLayout takes the node out of its parent's layout.

#include "engine/Component.h"

namespace Tamarind::Engine {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    LayoutElement& SetIgnoreLayout(bool on)
    {
        ignoreLayout = on;
        return *this;
    }
    float MinWidth() const { return minWidth; }
    float MinHeight() const { return minHeight; }
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight() const { return preferredHeight; }
    float FlexibleWidth() const { return flexibleWidth; }
    float FlexibleHeight() const { return flexibleHeight; }
    LayoutElement& SetMinWidth(float v)
    {
        minWidth = v;
        return *this;
    }
    LayoutElement& SetMinHeight(float v)
    {
        minHeight = v;
        return *this;
    }
    LayoutElement& SetPreferredWidth(float v)
    {
        preferredWidth = v;
        return *this;
    }
    LayoutElement& SetPreferredHeight(float v)
    {
        preferredHeight = v;
        return *this;
    }
    LayoutElement& SetFlexibleWidth(float v)
    {
        flexibleWidth = v;
        return *this;
    }
    LayoutElement& SetFlexibleHeight(float v)
    {
        flexibleHeight = v;
        return *this;
    }

private:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

} // namespace Tamarind::Engine
