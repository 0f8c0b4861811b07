#include "engine/render/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Half of the outline's fully covered band; its soft edges run a pixel further on each side.
float OutlineSolid(const RoundedBox& b) { return std::max(b.outlineWidth / 2 - 0.5f, 0.f); }

// How far from the edge, inwards or outwards, coverage still changes.
float Reach(const RoundedBox& b) {
  float reach = b.filled ? b.fillFeather / 2 : 0;
  if (b.outlineWidth > 0) reach = std::max(reach, OutlineSolid(b) + 1);
  return reach;
}

// A coverage function of one layer.
float Coverage(const RoundedBox& b, bool outline, float x, float y) {
  return outline ? b.OutlineCoverage(x, y) : b.FillCoverage(x, y);
}

// Runs of equal coverage along one axis, sampled at pixel centres by `at`.
template <class At>
void Runs(int from, int to, At at, std::vector<CoverageRun>& out) {
  for (int i = from; i < to;) {
    float c = at(i);
    int j = i + 1;
    while (j < to && at(j) == c) ++j;
    if (c > 0) out.push_back({i, j, c});
    i = j;
  }
}

}  // namespace

float RoundedBox::Distance(float x, float y) const {
  float cx = (left + right) / 2, cy = (top + bottom) / 2;
  float qx = std::abs(x - cx) - ((right - left) / 2 - radius);
  float qy = std::abs(y - cy) - ((bottom - top) / 2 - radius);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float RoundedBox::FillAt(float d) const {
  if (!filled) return 0;
  if (fillFeather <= 0) return d < 0 ? 1.f : 0.f;
  return std::clamp(0.5f - d / fillFeather, 0.f, 1.f);
}

float RoundedBox::OutlineAt(float d) const {
  if (outlineWidth <= 0) return 0;
  float c = std::clamp(OutlineSolid(*this) + 1 - std::abs(d), 0.f, 1.f);
  // Thinner than its soft edge: as wide as that, and fainter.
  return outlineWidth < 1 ? c * outlineWidth : c;
}

BoxPixels SplitBox(const RoundedBox& b) {
  BoxPixels p;
  float reach = Reach(b);
  p.x0 = static_cast<int>(std::floor(b.left - reach));
  p.x1 = static_cast<int>(std::ceil(b.right + reach));
  p.y0 = static_cast<int>(std::floor(b.top - reach));
  p.y1 = static_cast<int>(std::ceil(b.bottom + reach));
  // Past the corner's arc and everything soft on the inside, an edge's coverage no longer depends
  // on the position along it.
  float corner = std::max({b.radius, reach, 0.5f});
  auto middle = [&](float lo, float hi, int p0, int p1, int& a, int& z) {
    a = std::clamp(static_cast<int>(std::ceil(lo + corner - 0.5f)), p0, p1);
    z = std::clamp(static_cast<int>(std::floor(hi - corner - 0.5f)) + 1, p0, p1);
    if (z < a) a = z = std::clamp(static_cast<int>(std::lround((lo + hi) / 2)), p0, p1);
  };
  middle(b.left, b.right, p.x0, p.x1, p.xl, p.xr);
  middle(b.top, b.bottom, p.y0, p.y1, p.yt, p.yb);
  return p;
}

void MiddleRows(const RoundedBox& b, const BoxPixels& px, bool outline, std::vector<CoverageRun>& out) {
  out.clear();
  if (px.xr <= px.xl) return;
  float x = (b.left + b.right) / 2;
  Runs(
      px.y0, px.y1, [&](int y) { return Coverage(b, outline, x, static_cast<float>(y) + 0.5f); }, out);
}

void SideColumns(const RoundedBox& b, const BoxPixels& px, bool outline, std::vector<CoverageRun>& out) {
  out.clear();
  if (px.yb <= px.yt) return;
  float y = (b.top + b.bottom) / 2;
  auto at = [&](int x) { return Coverage(b, outline, static_cast<float>(x) + 0.5f, y); };
  Runs(px.x0, px.xl, at, out);
  Runs(px.xr, px.x1, at, out);
}

}  // namespace engine
