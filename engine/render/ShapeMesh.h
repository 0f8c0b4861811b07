#pragma once
// Triangles for the vector shapes of the draw list: outlines of rectangles, rounded rectangles,
// ellipses and polygons as point paths, filled or stroked into coloured triangles with a one-pixel
// feather at every edge (the feather fades to transparent, which smooths the edges without
// multisampling). Coordinates are pixels; paths are relative to the shape's centre, y up.
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct MeshVertex {
  Vec2 pos;
  Color color;
};

struct MeshRect {
  Rect rect;
  Color color;
};

// Drawn in this order: rectangles, then opaque triangles without blending (a software rasteriser
// writes them straight into the picture), then the other triangles blended over them.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<MeshRect> rects;  // axis-aligned in the shape's own frame, blended when translucent
  std::vector<int> opaque;      // triangles of fully opaque vertices
  std::vector<int> indices;     // triangles blended over what is below
  void Clear() {
    vertices.clear();
    rects.clear();
    opaque.clear();
    indices.clear();
  }
};

// The closed outline of a rectangle, rounded rectangle or ellipse of `size` (absolute values), or the
// command's polygon points; counter-clockwise.
void ShapePath(const DrawCommand& c, std::vector<Vec2>& path);
// Fills a closed path (convex or not, without self-crossings); feather 0 leaves the edge hard (an
// outline drawn over it hides the edge anyway).
void FillPath(Mesh& mesh, const std::vector<Vec2>& path, Color color, float feather = 1);
// Fills a rectangle or rounded rectangle (`path` from ShapePath, `half` its half size, `radius` its
// corner radius): as FillPath, but an opaque one's inside goes to rectangles where it can, which
// rasterise far faster than triangles. The rectangles of a rounded box overlap each other and the
// corners a little, which only an opaque colour hides: a translucent one is filled as a path.
void FillBox(Mesh& mesh, const std::vector<Vec2>& path, Vec2 half, float radius, Color color, float feather = 1);
// Strokes a path `width` wide, centred on it; closed joins the last point to the first.
void StrokePath(Mesh& mesh, const std::vector<Vec2>& path, bool closed, float width, Color color,
                float feather = 1);

}  // namespace engine
