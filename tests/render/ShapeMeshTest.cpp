// Shape tessellation: the solid triangles of a fill cover the shape's area (concave ones too), and
// outlines and feathers stay at the edge.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShapeMesh.h"

using namespace engine;

namespace {

// Area covered by triangles whose corners are all opaque.
float SolidArea(const Mesh& m) {
  float area = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
    if (a.color.a < 1 || b.color.a < 1 || c.color.a < 1) continue;
    area +=
        std::abs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) / 2;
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
