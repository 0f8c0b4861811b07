// Polygon triangulation: the triangles cover the polygon exactly once, whatever its winding or
// shape, and broken input still gets triangles instead of nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Polygon.h"

using namespace engine;

namespace {

// Adds up the absolute area of each index triple, so the winding of a triangle does not matter. A
// gap makes the sum too small and an overlap makes it too large.
float TrianglesArea(const std::vector<Vec2>& p, const std::vector<int>& t) {
  float area = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec2 a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(PolygonTest, TrianglesCoverThePolygonOnce) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;  // counter-clockwise
    float area;
    bool convex;
  };
  // The areas are worked by hand. The arrow is a 0.6 by 0.2 shaft plus a head of base 1 and height
  // 0.4, so 0.12 + 0.2. The comb is a 5 by 1 bar plus three teeth of 1 by 2, so 5 + 6 = 11.
  const Case cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, true},
      {"square with a collinear point", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, true},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, false},
      {"arrow",
       {{0, 0.4f}, {0.6f, 0.4f}, {0.6f, 0}, {1, 0.5f}, {0.6f, 1}, {0.6f, 0.6f}, {0, 0.6f}},
       0.12f + 0.2f,
       false},
      {"comb",
       {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
       11,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(polygon::SignedArea2(c.points), 2 * c.area, 1e-4f) << c.what;
    EXPECT_EQ(polygon::IsConvex(c.points), c.convex) << c.what;
    std::vector<int> t;
    polygon::Triangulate(c.points, 0, t);
    // A polygon of n points gives n - 2 triangles: the L shape has 6 points, so 4 triangles and 12
    // indices.
    EXPECT_EQ(t.size(), 3 * (c.points.size() - 2)) << c.what;
    EXPECT_NEAR(TrianglesArea(c.points, t), c.area, 1e-4f) << c.what << ": a gap or an overlap";
  }
  std::vector<Vec2> clockwise{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  EXPECT_LT(polygon::SignedArea2(clockwise), 0);
}

TEST(PolygonTest, CrossingOutlinesStillGetTriangles) {
  // The first and third edges cross at (1, 1), and the two halves cancel to a signed area of 0,
  // which leaves no winding to go by.
  std::vector<Vec2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  std::vector<int> t;
  polygon::Triangulate(bowtie, 10, t);
  ASSERT_EQ(t.size(), 6u);
  for (int i : t) EXPECT_TRUE(i >= 10 && i < 14) << "indices are offset by the base";
}

}  // namespace
