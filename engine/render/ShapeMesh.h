#pragma once
// Triangles for the vector shapes of the draw list: outlines of rectangles, rounded rectangles,
// ellipses and polygons as point paths, filled or stroked into coloured triangles with a one-pixel
// feather at every edge (the feather fades to transparent, which smooths the edges without
// multisampling). Coordinates are pixels; paths are relative to the shape's centre, y up.
#include <vector>

#include "engine/object/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct MeshVertex {
  Vec2 pos;
  Color color;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// The closed outline of a rectangle, rounded rectangle or ellipse of `size` (absolute values), or the
// command's polygon points; counter-clockwise.
void ShapePath(const DrawCommand& c, std::vector<Vec2>& path);
// Fills a closed path (convex or not, without self-crossings).
void FillPath(Mesh& mesh, const std::vector<Vec2>& path, Color color, float feather = 1);
// Strokes a path `width` wide, centred on it; closed joins the last point to the first.
void StrokePath(Mesh& mesh, const std::vector<Vec2>& path, bool closed, float width, Color color,
                float feather = 1);
// Twice the signed area: positive for a counter-clockwise path.
float SignedArea2(const std::vector<Vec2>& path);

}  // namespace engine
