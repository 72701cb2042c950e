/*
 * Turns the active node tree into one ordered draw list. Walk goes down the tree parent first,
 * carrying alpha, clip and target layer by value, so a change reaches a node's subtree but not its
 * siblings. Canvases that override sorting open new layers, and Finish sorts these and joins them
 * into the output, so it must come last.
 */
#include "engine/render/TreeWalk.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/Visibility.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SortingScope.h"

#include <algorithm>

namespace Tamarind::Engine {

namespace {
struct Layer {
    int order = 0;
    // std::sort does not keep the order of equals, so this number decides between layers of the
    // same order.
    std::size_t sequence = 0; // tree order among equal sorting orders
    DrawList list;
};

class Walker {
public:
    explicit Walker(const DrawList& prototype) : prototype(prototype)
    {
        layers.push_back(std::make_unique<Layer>(Layer{0, 0, Fresh()}));
    }

    void Walk(Node& node, float alpha, std::optional<PixelRect> clip, Layer* layer, bool scopeRoot = false)
    {
        if (!node.ActiveInHierarchy()) return;
        // scopeRoot marks the node that the inner walker starts from; without it that node would
        // open a new scope forever.
        if (auto* scope = node.GetComponent<SortingScope>(); !scopeRoot && scope && scope->IsEnabled()) {
            // The subtree's layers sort among themselves and land here, in tree order.
            Walker inner(prototype);
            inner.Walk(node, alpha, clip, inner.Base(), true);
            DrawList drawn = Fresh();
            inner.Finish(drawn);
            layer->list.Append(std::move(drawn));
            return;
        }
        auto scale = node.Rect().LocalScale();
        if (scale.x == 0 || scale.y == 0) return;
        // Inherited alpha 0.5 and a group of 0.5 give 0.25, or 0.5 when the group ignores its
        // parents.
        for (auto* group : node.GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        }
        if (alpha <= 0) return;
        if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->IsEnabled() && canvas->OverrideSorting()) {
            // The sequence is the layer count before this one is added. Layers are held by pointer
            // because callers up the recursion keep a Layer* while the vector grows.
            layers.push_back(std::make_unique<Layer>(Layer{canvas->SortingOrder(), layers.size(), Fresh()}));
            layer = layers.back().get();
        }

        auto& list = layer->list;
        for (auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || graphic->IsDestroyed()) continue;
            list.SetContext(&node, alpha, clip);
            try {
                graphic->Draw(list);
            } catch (const std::exception& e) {
                Log::Error("Drawing {} on \"{}\" failed: {}", graphic->TypeName(), node.Name(), e.what());
            }
        }

        // Applied after the node's own graphics, so the mask clips only its children.
        if (auto* mask = node.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
            auto r = Visibility::DrawnRect(node, prototype.Metrics());
            clip = clip ? clip->Intersect(r) : r;
            if (clip->Empty()) return;
        }
        // Index loop: a graphic's Draw never changes the tree, but stay safe
        // against a child vector that grows.
        for (std::size_t i = 0; i < node.Children().size(); ++i) Walk(*node.Children()[i], alpha, clip, layer);
    }

    void Finish(DrawList& out)
    {
        // Orders 0, 5, -1, 5 in tree order come out as -1, 0, then the two 5s as met. The lists
        // are moved out, so a walker is finished once.
        std::sort(layers.begin(), layers.end(), [](auto& a, auto& b) {
            return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
        });
        for (auto& layer : layers) out.Append(std::move(layer->list));
    }

    // Valid as the base only before Finish, whose sort may put another layer in front.
    Layer* Base() { return layers.front().get(); }

private:
    DrawList Fresh() const { return DrawList(prototype.Metrics(), prototype.Textures(), prototype.Time()); }

    const DrawList& prototype;
    std::vector<std::unique_ptr<Layer>> layers;
};
} // namespace

void BuildDrawList(Scene& scene, DrawList& list)
{
    Walker walker(list);
    walker.Walk(scene.Root(), 1, std::nullopt, walker.Base());
    walker.Finish(list);
}

} // namespace Tamarind::Engine
