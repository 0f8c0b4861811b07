// Shape tessellation: the solid triangles of a fill cover the shape's area (concave ones too), and
// outlines and feathers stay at the edge.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShapeMesh.h"

using namespace engine;

namespace {

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Area covered by triangles whose corners are all opaque, and by the opaque rectangles.
float SolidArea(const Mesh& m) {
  float area = 0;
  for (const std::vector<int>* list : {&m.opaque, &m.indices})
    for (size_t i = 0; i + 2 < list->size(); i += 3) {
      const MeshVertex &a = m.vertices[(*list)[i]], &b = m.vertices[(*list)[i + 1]],
                       &c = m.vertices[(*list)[i + 2]];
      if (a.color.a < 1 || b.color.a < 1 || c.color.a < 1) continue;
      area += TriangleArea(a.pos, b.pos, c.pos);
    }
  for (const MeshRect& r : m.rects) area += r.rect.w * r.rect.h;
  return area;
}

// What a rasteriser that walks each triangle's bounding box pays for the solid triangles.
float BoundingBoxArea(const Mesh& m, const std::vector<int>& list) {
  float area = 0;
  for (size_t i = 0; i + 2 < list.size(); i += 3) {
    Vec2 a = m.vertices[list[i]].pos, b = m.vertices[list[i + 1]].pos, c = m.vertices[list[i + 2]].pos;
    area += (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})) *
            (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}));
  }
  return area;
}

float Perimeter(const std::vector<Vec2>& p) {
  float l = 0;
  for (size_t i = 0; i < p.size(); ++i) l += math::Distance(p[i], p[(i + 1) % p.size()]);
  return l;
}

TEST(ShapeMeshTest, FillsCoverTheShapeArea) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;
    float area;
  };
  DrawCommand ellipse;
  ellipse.shape = ShapeKind::Ellipse;
  ellipse.size = {200, 100};
  DrawCommand rounded;
  rounded.shape = ShapeKind::RoundedRect;
  rounded.size = {200, 100};
  rounded.cornerRadius = 30;
  std::vector<Vec2> e, r;
  ShapePath(ellipse, e);
  ShapePath(rounded, r);
  const Case cases[] = {
      {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10000},
      {"square, clockwise", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, 10000},
      {"L shape (concave)", {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}, 7500},
      {"arrow (concave)", {{0, 40}, {60, 40}, {60, 0}, {100, 50}, {60, 100}, {60, 60}, {0, 60}}, 1200 + 2000},
      {"ellipse", e, math::kPi * 100 * 50},
      {"rounded rectangle", r, 200 * 100 - (4 - math::kPi) * 30 * 30},
  };
  for (const Case& c : cases) {
    Mesh m;
    FillPath(m, c.path, Color::White());
    float solid = SolidArea(m);
    // The solid part stops half a pixel inside the edge; the feather covers the rest.
    float band = Perimeter(c.path) * 0.5f;
    EXPECT_LE(solid, c.area * 1.01f) << c.what;
    EXPECT_GE(solid, c.area * 0.99f - band) << c.what;
  }
}

// A wide rounded panel, 1000 × 700 with corners of 70.
std::vector<Vec2> PanelOutline() {
  DrawCommand panel;
  panel.shape = ShapeKind::RoundedRect;
  panel.size = {1000, 700};
  panel.cornerRadius = 70;
  std::vector<Vec2> path;
  ShapePath(panel, path);
  return path;
}

TEST(ShapeMeshTest, ConvexFillsAreStripsOfCompactTriangles) {
  // A fan from one corner of a wide rounded panel makes long thin triangles whose boxes add up to
  // many times the panel; a strip between its sides keeps them near its own area.
  std::vector<Vec2> path = PanelOutline();
  Mesh m;
  FillPath(m, path, Color::White());
  EXPECT_LT(BoundingBoxArea(m, m.opaque), 2.2f * 1000 * 700);
  EXPECT_NEAR(SolidArea(m), 1000 * 700 - (4 - math::kPi) * 70 * 70, 1000 * 700 * 0.01f);
}

TEST(ShapeMeshTest, OpaqueBoxesFillTheirInsideWithRectangles) {
  std::vector<Vec2> path = PanelOutline();
  Mesh opaque;
  FillBox(opaque, path, {500, 350}, 70, Color::White());
  ASSERT_EQ(opaque.rects.size(), 3u);
  // Only the corners are left to triangles; every rectangle stays inside the box.
  EXPECT_LT(BoundingBoxArea(opaque, opaque.opaque), 4 * 2.5f * 70 * 70);
  for (const MeshRect& r : opaque.rects) {
    EXPECT_GE(r.rect.x, -500.f);
    EXPECT_LE(r.rect.x + r.rect.w, 500.f);
    EXPECT_GE(r.rect.y, -350.f);
    EXPECT_LE(r.rect.y + r.rect.h, 350.f);
  }
  // A translucent box cannot overlap itself: it is filled as any path.
  Mesh glass;
  FillBox(glass, path, {500, 350}, 70, Color{1, 1, 1, 0.5f});
  EXPECT_TRUE(glass.rects.empty());
  EXPECT_TRUE(glass.opaque.empty());
  EXPECT_FALSE(glass.indices.empty());
}

TEST(ShapeMeshTest, StrokesAreAsWideAsAsked) {
  Mesh m;
  std::vector<Vec2> line{{0, 0}, {100, 0}};
  StrokePath(m, line, false, 10, Color::White());
  float minY = 1e9f, maxY = -1e9f;
  for (auto& v : m.vertices) {
    minY = std::min(minY, v.pos.y);
    maxY = std::max(maxY, v.pos.y);
  }
  EXPECT_NEAR(maxY - minY, 10 + 1, 0.01f) << "width plus the feather";
  EXPECT_NEAR(SolidArea(m), 100 * 9, 0.5f);
  Mesh hair;
  StrokePath(hair, line, false, 0.4f, Color::White());
  for (auto& v : hair.vertices) EXPECT_LE(v.color.a, 0.41f) << "a hairline fades instead of thickening";
}

}  // namespace
