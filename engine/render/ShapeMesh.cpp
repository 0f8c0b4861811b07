#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Polygon.h"

namespace engine {

using polygon::IsConvex;
using polygon::SignedArea2;
using polygon::Triangulate;

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Perp(Vec2 d) { return {d.y, -d.x}; }  // right of the direction: outward for a counter-clockwise path

// Enough straight pieces that none strays more than a tenth of a pixel from the arc: each piece is a
// triangle or two more to draw, and a software rasteriser pays for every one.
int Segments(float radius, float arc) {
  constexpr float kTolerance = 0.1f;
  if (radius <= kTolerance) return 2;
  float step = 2 * std::acos(1 - kTolerance / radius);
  return std::clamp(static_cast<int>(std::ceil(arc / step)), 2, 96);
}

void AddArc(std::vector<Vec2>& path, Vec2 c, Vec2 r, float from, float to, int n) {
  for (int i = 0; i <= n; ++i) {
    float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
    path.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
  }
}

// Per-vertex offset directions (miter normals, length 1 / cos of the half angle, capped) pointing
// out of a counter-clockwise path.
void Normals(const std::vector<Vec2>& p, bool closed, std::vector<Vec2>& out) {
  size_t n = p.size();
  out.assign(n, {});
  for (size_t i = 0; i < n; ++i) {
    bool first = i == 0, last = i + 1 == n;
    Vec2 prev = (first && !closed) ? p[i] : p[(i + n - 1) % n];
    Vec2 next = (last && !closed) ? p[i] : p[(i + 1) % n];
    Vec2 d0 = (p[i] - prev).Normalized(), d1 = (next - p[i]).Normalized();
    if (d0 == Vec2{}) d0 = d1;
    if (d1 == Vec2{}) d1 = d0;
    Vec2 n0 = Perp(d0), n1 = Perp(d1);
    Vec2 m = (n0 + n1).Normalized();
    if (m == Vec2{}) m = n1;
    float cosHalf = Dot(m, n1);
    float len = cosHalf > 0.25f ? 1.f / cosHalf : 4.f;
    out[i] = m * len;
  }
}

// A convex outline as a strip between its two sides, from its highest point down to its lowest:
// each triangle spans the shape's width over a short height. A fan from one corner would make long
// thin triangles instead, and a software rasteriser pays for every triangle's bounding box.
void ConvexStrip(const std::vector<Vec2>& p, int base, std::vector<int>& out) {
  int n = static_cast<int>(p.size());
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (p[i].y > p[top].y) top = i;
  // Both sides go down from the top; each step takes the side whose next point is higher.
  int left = (top + 1) % n, right = (top + n - 1) % n;
  out.insert(out.end(), {base + top, base + left, base + right});
  for (int made = 1; made < n - 2; ++made) {
    int nextLeft = (left + 1) % n, nextRight = (right + n - 1) % n;
    if (p[nextLeft].y >= p[nextRight].y) {
      out.insert(out.end(), {base + left, base + right, base + nextLeft});
      left = nextLeft;
    } else {
      out.insert(out.end(), {base + left, base + right, base + nextRight});
      right = nextRight;
    }
  }
}

void Quad(std::vector<int>& indices, int a, int b, int c, int d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

// The outline's feather: an inner ring of solid vertices half a feather inside the counter-clockwise
// path and an outer ring of transparent ones half a feather outside. Returns the index of the first
// inner vertex (the inner ring follows the path's order); FeatherQuads joins the two rings.
int FeatherRing(Mesh& m, const std::vector<Vec2>& p, Color color, float feather) {
  std::vector<Vec2> normals;
  Normals(p, true, normals);
  int base = static_cast<int>(m.vertices.size());
  Color clear = color;
  clear.a = 0;
  float half = feather / 2;
  for (size_t i = 0; i < p.size(); ++i) m.vertices.push_back({p[i] - normals[i] * half, color});
  for (size_t i = 0; i < p.size(); ++i) m.vertices.push_back({p[i] + normals[i] * half, clear});
  return base;
}

void FeatherQuads(Mesh& m, int base, int n) {
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    Quad(m.indices, base + i, base + j, base + n + j, base + n + i);
  }
}

}  // namespace

void ShapePath(const DrawCommand& c, std::vector<Vec2>& path) {
  path.clear();
  Vec2 h{std::abs(c.size.x) / 2, std::abs(c.size.y) / 2};
  switch (c.shape) {
    case ShapeKind::Rect:
    case ShapeKind::Line:
      path = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
      break;
    case ShapeKind::RoundedRect: {
      float r = std::clamp(c.cornerRadius, 0.f, std::min(h.x, h.y));
      if (r < 0.5f) {
        path = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        break;
      }
      int n = Segments(r, math::kPi / 2);
      const float q = math::kPi / 2;
      AddArc(path, {h.x - r, -h.y + r}, {r, r}, -q, 0, n);
      AddArc(path, {h.x - r, h.y - r}, {r, r}, 0, q, n);
      AddArc(path, {-h.x + r, h.y - r}, {r, r}, q, 2 * q, n);
      AddArc(path, {-h.x + r, -h.y + r}, {r, r}, 2 * q, 3 * q, n);
      break;
    }
    case ShapeKind::Ellipse: {
      int n = std::max(Segments(std::max(h.x, h.y), 2 * math::kPi), 12);
      AddArc(path, {}, h, 0, 2 * math::kPi, n);
      path.pop_back();  // the last point repeats the first
      break;
    }
    case ShapeKind::Polygon:
      path = c.points;
      if (SignedArea2(path) < 0) std::reverse(path.begin(), path.end());
      break;
  }
  // A mirrored shape keeps its path: the outline is symmetric, or the polygon points already carry
  // the mirroring.
}

void FillPath(Mesh& m, const std::vector<Vec2>& input, Color color, float feather) {
  if (input.size() < 3 || color.a <= 0) return;
  std::vector<Vec2> p = input;
  if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  int base = FeatherRing(m, p, color, feather);
  int n = static_cast<int>(p.size());
  std::vector<int>& inside = color.a >= 1 ? m.opaque : m.indices;
  if (n == 4 && IsConvex(p)) {
    // Two triangles cut along the diagonal from the first point. SDL's software renderer fills such a
    // pair as one rectangle only when an upright one is cut from its top left corner on screen; a
    // rectangle's path starts at its bottom left, so its two triangles stay triangles.
    inside.insert(inside.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  } else if (IsConvex(p)) {
    ConvexStrip(p, base, inside);
  } else {
    Triangulate(p, base, inside);
  }
  if (feather > 0) FeatherQuads(m, base, n);
}

void FillBox(Mesh& m, const std::vector<Vec2>& path, Vec2 half, float radius, Color color, float feather) {
  bool rounded = path.size() > 4;
  // Small corners are not worth splitting off; the parts of a translucent rounded box would overlap.
  if ((rounded && (color.a < 1 || radius < 4 || path.size() % 4 != 0)) || half.x <= radius + 1 ||
      half.y <= radius + 1) {
    FillPath(m, path, color, feather);
    return;
  }
  int base = FeatherRing(m, path, color, feather);
  if (feather > 0) FeatherQuads(m, base, static_cast<int>(path.size()));
  float inset = feather / 2;
  if (!rounded) {
    // Translucent too: the rectangle ends where the feather begins.
    m.rects.push_back({{-half.x + inset, -half.y + inset, 2 * (half.x - inset), 2 * (half.y - inset)}, color});
    return;
  }
  // Three rectangles (a band the full height between the corners' centres, and one at each side
  // between the corners) and the four corners. Inner edges reach a pixel into their neighbours, so
  // that no seam shows where the rectangles' and the triangles' pixels meet.
  float cx = half.x - radius, cy = half.y - radius;
  m.rects.push_back({{-cx - 1, -half.y + inset, 2 * cx + 2, 2 * (half.y - inset)}, color});
  m.rects.push_back({{-half.x + inset, -cy - 1, radius - inset + 1, 2 * cy + 2}, color});
  m.rects.push_back({{cx - 1, -cy - 1, radius - inset + 1, 2 * cy + 2}, color});
  // The corners' arcs follow one another in the path, bottom right first, counter-clockwise. Each
  // corner is a strip of thin quads between its arc (on the solid side of the feather) and the
  // vertical through its centre, where the middle band begins.
  const float centreX[4] = {cx, cx, -cx, -cx};
  size_t perArc = path.size() / 4;
  for (size_t k = 0; k < 4; ++k) {
    int at = static_cast<int>(m.vertices.size());
    for (size_t i = 0; i < perArc; ++i) {
      Vec2 arc = m.vertices[base + k * perArc + i].pos;
      m.vertices.push_back({arc, color});
      m.vertices.push_back({{centreX[k], arc.y}, color});
    }
    for (int i = 0; i + 1 < static_cast<int>(perArc); ++i)
      Quad(m.opaque, at + 2 * i, at + 2 * i + 2, at + 2 * i + 3, at + 2 * i + 1);
  }
}

void StrokePath(Mesh& m, const std::vector<Vec2>& input, bool closed, float width, Color color, float feather) {
  if (input.size() < 2 || width <= 0 || color.a <= 0) return;
  std::vector<Vec2> p = input;
  if (closed && p.size() > 2 && p.front() == p.back()) p.pop_back();
  if (closed && SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  std::vector<Vec2> normals;
  Normals(p, closed, normals);
  // Thinner than the feather: keep the feather and thin the colour instead.
  float solid = std::max(width / 2 - feather / 2, 0.f);
  float outer = solid + feather;
  if (width < feather) color.a *= width / feather;
  Color clear = color;
  clear.a = 0;
  int base = static_cast<int>(m.vertices.size());
  int n = static_cast<int>(p.size());
  for (int i = 0; i < n; ++i) {
    m.vertices.push_back({p[i] + normals[i] * outer, clear});
    m.vertices.push_back({p[i] + normals[i] * solid, color});
    m.vertices.push_back({p[i] - normals[i] * solid, color});
    m.vertices.push_back({p[i] - normals[i] * outer, clear});
  }
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
    Quad(m.indices, a, b, b + 1, a + 1);
    Quad(color.a >= 1 ? m.opaque : m.indices, a + 1, b + 1, b + 2, a + 2);
    Quad(m.indices, a + 2, b + 2, b + 3, a + 3);
  }
}

}  // namespace engine
