/*
 * Measures and cuts up polygons given as point lists, mostly through the sign of 2D cross
 * products. Triangulate keeps a list of the indices still in play, cuts one ear at a time until a
 * triangle is left, and finishes with a fan.
 */
#include "engine/object/Polygon.h"

namespace engine::polygon {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Assumes a counter-clockwise triangle. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

// The unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, twice its area.
float SignedArea2(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

bool IsConvex(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < -1e-4f) return false;
  return true;
}

void Triangulate(const std::vector<Vec2>& p, int base, std::vector<int>& out) {
  std::vector<int> v(p.size());
  for (size_t i = 0; i < p.size(); ++i) v[i] = static_cast<int>(i);
  while (v.size() > 3) {
    bool cut = false;
    // The scan restarts after each cut, because removing a vertex changes its neighbours' corners.
    for (size_t i = 0; i < v.size(); ++i) {
      int a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
      if (Cross(p[b] - p[a], p[c] - p[b]) <= 0) continue;  // reflex or flat
      bool empty = true;
      for (int k : v)
        if (k != a && k != b && k != c && InTriangle(p[k], p[a], p[b], p[c])) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {base + a, base + b, base + c});
      v.erase(v.begin() + static_cast<long>(i));
      cut = true;
      break;
    }
    if (!cut) break;  // not simple: fan what is left
  }
  for (size_t i = 1; i + 1 < v.size(); ++i) out.insert(out.end(), {base + v[0], base + v[i], base + v[i + 1]});
}

}  // namespace engine::polygon
