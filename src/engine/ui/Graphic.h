#pragma once
// The drawable base and the components that shape how a subtree draws and
// takes input: CanvasGroup (alpha, interactable, blocks input), Canvas
// (sorting order), RectMask (clips its children).

#include "engine/Component.h"
#include "engine/Math.h"

namespace Tamarind::Engine {

class DrawList; // render/DrawList.h

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c)
    {
        color = c;
        MarkDirty();
    }
    void SetAlpha(float a)
    {
        color.a = a;
        MarkDirty();
    }
    // Whether pointer input stops at this graphic.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

    // Adds the graphic's quads to the list; rect and matrix come from the node.
    virtual void Draw(DrawList& list) = 0;
    // Size it would like for layout, in canvas units (0: no preference).
    virtual Vec2 PreferredSize() const { return {}; }

protected:
    void MarkDirty();

private:
    Color color = Color::White();
    bool raycastTarget = true;
};

// Multiplies the alpha of everything below; switches input for the subtree.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups = on; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// A nested canvas may draw out of tree order: subtrees with override sorting
// draw above (higher order) or below the rest, in order of sortingOrder.
class Canvas : public Component {
public:
    bool OverrideSorting() const { return overrideSorting; }
    int SortingOrder() const { return sortingOrder; }
    void SetSorting(bool overrideOn, int order)
    {
        overrideSorting = overrideOn;
        sortingOrder = order;
    }

private:
    bool overrideSorting = false;
    int sortingOrder = 0;
};

// Clips the drawing and the input of its children to its rectangle.
class RectMask : public Component {};

} // namespace Tamarind::Engine
