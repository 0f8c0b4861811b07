#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
Vec2 Perp(Vec2 d) {
  return {d.y, -d.x};
}  // right of the direction: outward for a counter-clockwise path

int Segments(float radius, float arc) {
  return std::clamp(static_cast<int>(std::ceil(radius * arc / 3.f)), 2, 96);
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

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; indices are into `p`.
void Triangulate(const std::vector<Vec2>& p, int base, std::vector<int>& out) {
  std::vector<int> v(p.size());
  for (size_t i = 0; i < p.size(); ++i) v[i] = static_cast<int>(i);
  size_t guard = 0;
  while (v.size() > 3 && guard++ < p.size() * p.size()) {
    bool cut = false;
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
    if (!cut) break;  // degenerate input: fan what is left
  }
  for (size_t i = 1; i + 1 < v.size(); ++i)
    out.insert(out.end(), {base + v[0], base + v[i], base + v[i + 1]});
}

bool IsConvex(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < -1e-4f) return false;
  return true;
}

void Quad(Mesh& m, int a, int b, int c, int d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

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
  std::vector<Vec2> normals;
  Normals(p, true, normals);
  int base = static_cast<int>(m.vertices.size());
  int n = static_cast<int>(p.size());
  Color clear = color;
  clear.a = 0;
  float half = feather / 2;
  // Inner ring (solid) and outer ring (transparent), half a feather either side of the edge.
  for (int i = 0; i < n; ++i) m.vertices.push_back({p[i] - normals[i] * half, color});
  for (int i = 0; i < n; ++i) m.vertices.push_back({p[i] + normals[i] * half, clear});
  if (IsConvex(p)) {
    for (int i = 1; i + 1 < n; ++i) m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
  } else {
    Triangulate(p, base, m.indices);
  }
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    Quad(m, base + i, base + j, base + n + j, base + n + i);
  }
}

void StrokePath(Mesh& m, const std::vector<Vec2>& input, bool closed, float width, Color color,
                float feather) {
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
    for (int k = 0; k < 3; ++k) Quad(m, a + k, b + k, b + k + 1, a + k + 1);
  }
}

}  // namespace engine
