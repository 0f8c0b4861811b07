#include "engine/sdl/SdlTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// SDL's rules, which this repeats:
// - A vertex goes to whole pixels, truncated towards zero, then to a fixed point of one bit (pixel
//   corners even, pixel centres odd), the viewport's corner added.
// - A pixel is filled when its centre's three edge functions are ≥ 0, or > 0 on an edge that is not a
//   top or left one: two triangles sharing an edge fill each pixel on it once.
// - A vertex colour is interpolated per pixel as (w0·c0 + w1·c1 + w2·c2) / area, truncated.
// - Blending goes through a picture of straight-alpha ARGB pixels that SDL's MMX blitter copies:
//   each byte (s·α >> 8) + (d·(255 − α) >> 8), the alpha byte from s = 255; α 0 leaves the pixel,
//   α 255 copies it. Without blending the colour is written as it is (alpha only where the surface has it).

namespace engine {

namespace {

struct Fixed {
  int64_t x, y;
};

int64_t Cross(Fixed a, Fixed b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool TopLeft(Fixed a, Fixed b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0

uint32_t Blend(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint32_t keep = 255 - a;
  return ((((r * a) >> 8) + ((((d >> 16) & 0xFF) * keep) >> 8)) << 16) |
         ((((g * a) >> 8) + ((((d >> 8) & 0xFF) * keep) >> 8)) << 8) |
         (((b * a) >> 8) + (((d & 0xFF) * keep) >> 8)) | ((((a * 255) >> 8) + (((d >> 24) * keep) >> 8)) << 24);
}

void Put(uint32_t& d, uint32_t r, uint32_t g, uint32_t b, uint32_t a, bool blend, uint32_t amask) {
  if (!blend) {
    d = (r << 16) | (g << 8) | b | ((a << 24) & amask);
  } else if (a == 255) {
    d = 0xFF000000 | (r << 16) | (g << 8) | b;
  } else if (a != 0) {
    d = Blend(d, r, g, b, a);
  }
}

void FillTriangle(const PixelTarget& t, const Fixed (&d)[3], const SDL_Color (&c)[3], bool blend) {
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  // The bounding box in whole pixels, cut to where SDL may draw.
  int64_t x0 = std::max<int64_t>(minX >> 1, t.x0),
          x1 = std::min<int64_t>((minX >> 1) + ((maxX - minX) >> 1), t.x1);
  int64_t y0 = std::max<int64_t>(minY >> 1, t.y0),
          y1 = std::min<int64_t>((minY >> 1) + ((maxY - minY) >> 1), t.y1);
  if (x1 <= x0 || y1 <= y0) return;
  bool clockwise = area > 0;
  area = std::abs(area);
  // Edge i is the one facing vertex i; its function steps by stepX a pixel right and stepY a row down.
  int64_t stepX[3] = {(d[1].y - d[2].y) * 2, (d[2].y - d[0].y) * 2, (d[0].y - d[1].y) * 2};
  int64_t stepY[3] = {(d[2].x - d[1].x) * 2, (d[0].x - d[2].x) * 2, (d[1].x - d[0].x) * 2};
  int64_t px = x0 * 2 + 1, py = y0 * 2 + 1;
  int64_t w[3] = {Cross(d[1], d[2], px, py), Cross(d[2], d[0], px, py), Cross(d[0], d[1], px, py)};
  if (!clockwise)
    for (int i = 0; i < 3; ++i) {
      stepX[i] = -stepX[i];
      stepY[i] = -stepY[i];
      w[i] = -w[i];
    }
  const int64_t bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                           TopLeft(d[0], d[1], clockwise) ? 0 : -1};
  auto same = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
  const bool uniform = same(c[0], c[1]) && same(c[1], c[2]);
  if (uniform && blend && c[0].a == 0) return;
  // One colour written as it is, or blended opaque: the span is filled with one pixel value.
  const bool solid = uniform && (!blend || c[0].a == 255);
  uint32_t value = 0;
  if (solid) Put(value, c[0].r, c[0].g, c[0].b, c[0].a, blend, t.amask);
  for (int64_t y = y0; y < y1; ++y) {
    // The row's pixels inside all three edges.
    int64_t from = 0, to = x1 - x0 - 1;
    bool empty = false;
    for (int i = 0; i < 3 && !empty; ++i) {
      int64_t at = w[i] + bias[i];
      if (stepX[i] > 0) {
        from = std::max(from, -FloorDiv(at, stepX[i]));
      } else if (stepX[i] < 0) {
        to = std::min(to, FloorDiv(at, -stepX[i]));
      } else {
        empty = at < 0;
      }
    }
    empty = empty || from > to;
    uint32_t* row = t.Row(static_cast<int>(y)) + x0;
    if (!empty && solid) {
      FillPixels(row + from, static_cast<int>(to + 1 - from), value);
    } else if (!empty && uniform) {
      for (int64_t x = from; x <= to; ++x) Put(row[x], c[0].r, c[0].g, c[0].b, c[0].a, blend, t.amask);
    } else if (!empty) {
      for (int64_t x = from; x <= to; ++x) {
        int64_t e0 = w[0] + x * stepX[0], e1 = w[1] + x * stepX[1], e2 = w[2] + x * stepX[2];
        auto mix = [&](Uint8 SDL_Color::*ch) {
          return static_cast<uint32_t>((e0 * (c[0].*ch) + e1 * (c[1].*ch) + e2 * (c[2].*ch)) / area);
        };
        Put(row[x], mix(&SDL_Color::r), mix(&SDL_Color::g), mix(&SDL_Color::b), mix(&SDL_Color::a), blend,
            t.amask);
      }
    }
    for (int i = 0; i < 3; ++i) w[i] += stepY[i];
  }
}

// Whether the triangle after `prev` makes a rectangle with it that SDL's software renderer fills as
// one: its test, as it makes it.
bool SdlRectangle(const SDL_Vertex* v, const int (&prev)[3], const int (&k)[3]) {
  int shared = 0;
  for (int p : prev) shared += p == k[0] || p == k[1] || p == k[2];
  if (shared != 2) return false;
  auto x = [&](int i) { return v[i].position.x; };
  auto y = [&](int i) { return v[i].position.y; };
  int a, b;  // top left, bottom right
  if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
    a = x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2];
  else
    a = x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2];
  if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
    b = x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2];
  else
    b = x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2];
  auto third = [&](const int(&tri)[3]) {
    if (tri[0] != a && tri[0] != b) return tri[0];
    if (tri[1] != a && tri[1] != b) return tri[1];
    return tri[2];
  };
  int c = third(k), c2 = third(prev);
  auto corner = [&](int i) { return (x(a) == x(i) && y(b) == y(i)) || (y(a) == y(i) && x(b) == x(i)); };
  if (!corner(c) || !corner(c2)) return false;
  auto colour = [&](int i) {
    SDL_Color q = v[i].color;
    return (uint32_t{q.r} << 24) | (uint32_t{q.g} << 16) | (uint32_t{q.b} << 8) | q.a;
  };
  return colour(a) == colour(b) && colour(a) == colour(c) && colour(a) == colour(c2);
}

}  // namespace

bool DrawTriangles(SDL_Renderer* renderer, const PixelTarget& target, const SDL_Vertex* vertices, int count,
                   const int* indices, int n, bool blend) {
  // Within this reach SDL's 32-bit edge functions cannot overflow, and these agree with them.
  constexpr int kReach = 8192;
  static thread_local std::vector<Fixed> at;
  at.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    SDL_FPoint p = vertices[i].position;
    if (!(std::abs(p.x) < kReach && std::abs(p.y) < kReach)) return false;
    int64_t x = static_cast<int>(p.x) + int64_t{target.originX},
            y = static_cast<int>(p.y) + int64_t{target.originY};
    if (std::abs(x) >= kReach || std::abs(y) >= kReach) return false;
    at[static_cast<size_t>(i)] = {x * 2, y * 2};
  }
  SDL_RenderFlush(renderer);  // what was drawn before goes below
  auto fill = [&](const int(&k)[3]) {
    const Fixed d[3] = {at[static_cast<size_t>(k[0])], at[static_cast<size_t>(k[1])],
                        at[static_cast<size_t>(k[2])]};
    const SDL_Color c[3] = {vertices[k[0]].color, vertices[k[1]].color, vertices[k[2]].color};
    FillTriangle(target, d, c, blend);
  };
  // SDL holds each triangle back until the next shows whether the two make a rectangle.
  int prev[3] = {-1, -1, -1};
  for (int i = 0; i + 2 < n; i += 3) {
    const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
    if (prev[0] < 0) {
      std::copy(k, k + 3, prev);
    } else if (SdlRectangle(vertices, prev, k)) {
      const int pair[6] = {prev[0], prev[1], prev[2], k[0], k[1], k[2]};
      SDL_RenderGeometry(renderer, nullptr, vertices, count, pair, 6);
      SDL_RenderFlush(renderer);
      prev[0] = -1;
    } else {
      fill(prev);
      std::copy(k, k + 3, prev);
    }
  }
  if (prev[0] >= 0) fill(prev);
  return true;
}

}  // namespace engine
