#pragma once
// Plane polygons as point lists: their area and winding, convexity, and ear-clipping triangulation.
// The drawing of filled shapes and the physics of polygon colliders both cut polygons with it.
#include <vector>

#include "engine/base/Math.h"

namespace engine::polygon {

// Twice the signed area: positive for a counter-clockwise polygon.
float SignedArea2(const std::vector<Vec2>& p);
// No turn to the right anywhere (a counter-clockwise polygon; collinear points allowed).
bool IsConvex(const std::vector<Vec2>& p);
// Ear clipping of a counter-clockwise simple polygon: appends index triples into `p`, each offset by
// `base`. Input that is not simple (crossing or degenerate) gets the ears found and a fan of what is
// left, so that something is always drawn.
void Triangulate(const std::vector<Vec2>& p, int base, std::vector<int>& out);

}  // namespace engine::polygon
