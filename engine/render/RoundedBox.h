#pragma once
// A rounded rectangle, filled and/or outlined, as whole-pixel pieces: how much of each pixel the fill
// and the outline cover, and where that coverage is the same along a whole row or column. Away from
// the corners an edge's coverage depends only on the distance across it, so the straight edges and
// the inside are runs of rectangles; only the four corner blocks vary pixel by pixel. Coordinates are
// picture pixels, y down; a pixel's coverage is sampled at its centre.
#include <vector>

namespace engine {

struct RoundedBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  float radius = 0;  // at most half the short side
  bool filled = true;
  float fillFeather = 1;   // width of the fill's soft edge; 0 leaves it hard (an outline hides it)
  float outlineWidth = 0;  // centred on the edge; 0: none. Its soft edges are a pixel wide.

  // Signed distance from a point to the edge, negative inside.
  float Distance(float x, float y) const;
  // 0 … 1: how much of the pixel centred at (x, y) the fill and the outline cover.
  float FillCoverage(float x, float y) const { return FillAt(Distance(x, y)); }
  float OutlineCoverage(float x, float y) const { return OutlineAt(Distance(x, y)); }
  // The same, from the distance.
  float FillAt(float distance) const;
  float OutlineAt(float distance) const;
};

// Half-open pixel ranges: the box's pixels are [x0, x1) × [y0, y1). Columns [xl, xr) are the middle,
// between the corners, where coverage depends on the row only; rows [yt, yb) likewise depend on the
// column only. The corner blocks are what is left at the four corners.
struct BoxPixels {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  int xl = 0, xr = 0, yt = 0, yb = 0;
};
BoxPixels SplitBox(const RoundedBox& box);

// One run of rows (or of columns) with the same coverage: [from, to) and the coverage.
struct CoverageRun {
  int from = 0, to = 0;
  float coverage = 0;
};
// The middle columns' rows, top to bottom, and the middle rows' left and right columns, left to
// right, for one layer (the fill or the outline); runs of no coverage are left out.
void MiddleRows(const RoundedBox& box, const BoxPixels& px, bool outline, std::vector<CoverageRun>& out);
void SideColumns(const RoundedBox& box, const BoxPixels& px, bool outline, std::vector<CoverageRun>& out);

}  // namespace engine
