#pragma once
// The walk that turns a scene into a DrawList.
//
// Tree order, parents before children, with these rules:
// - inactive nodes, disabled graphics and subtrees scaled to nothing are skipped,
//   and so are subtrees whose canvas groups leave them fully transparent;
// - canvas group alphas multiply down the tree (unless a group ignores its parents);
// - a Canvas with override sorting draws its subtree in a layer of its own,
//   layers in order of sortingOrder (the scene itself is layer 0; equal orders
//   keep tree order); below a SortingScope those layers sort among
//   themselves and draw at the scope's place in the tree;
// - a RectMask clips its children to its rectangle; nested masks intersect.

#include "engine/render/DrawList.h"

namespace Tamarind::Engine {

class Scene;

void BuildDrawList(Scene& scene, DrawList& list);

} // namespace Tamarind::Engine
