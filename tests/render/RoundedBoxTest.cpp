// A rounded box split into whole-pixel pieces: the rows and columns between the corners carry the
// coverage every one of their pixels has, and the pieces cover the box once.
#include <gtest/gtest.h>

#include "engine/render/RoundedBox.h"

using namespace engine;

namespace {

// Each box is split once, then its fill and its outline are rebuilt from the runs and compared
// with the coverage computed at every pixel centre. The corner pixels belong to neither set of
// runs, so they are not compared.
TEST(RoundedBoxTest, MiddleRunsHoldForEveryPixelTheyCover) {
  struct Case {
    const char* what;
    RoundedBox box;
  };
  auto box = [](float l, float t, float r, float b, float radius, float outline, bool filled = true) {
    RoundedBox x;
    x.left = l, x.top = t, x.right = r, x.bottom = b, x.radius = radius, x.outlineWidth = outline,
    x.filled = filled;
    return x;
  };
  const Case cases[] = {
      {"button", box(10, 20, 210, 140, 40, 6)},
      {"off the grid, hairline outline", box(10.3f, 20.7f, 130.1f, 61.2f, 12.4f, 0.8f)},
      {"outline only, wider than the corner", box(5, 5, 85, 45, 2, 9, false)},
      {"pill", box(0, 0, 180, 60, 30, 0)},
      {"circle", box(3.5f, 3.5f, 44.5f, 44.5f, 20.5f, 3)},
  };
  std::vector<CoverageRun> runs;
  for (const Case& k : cases) {
    const RoundedBox& b = k.box;
    BoxPixels px = SplitBox(b);
    ASSERT_TRUE(px.x0 <= px.xl && px.xl <= px.xr && px.xr <= px.x1) << k.what;
    ASSERT_TRUE(px.y0 <= px.yt && px.yt <= px.yb && px.yb <= px.y1) << k.what;
    // Nothing outside the box's pixels is covered.
    for (int x = px.x0 - 2; x < px.x1 + 2; ++x)
      for (int y : {px.y0 - 1, px.y1}) {
        EXPECT_EQ(b.FillCoverage(x + 0.5f, y + 0.5f), 0) << k.what;
        EXPECT_EQ(b.OutlineCoverage(x + 0.5f, y + 0.5f), 0) << k.what;
      }
    for (bool outline : {false, true}) {
      auto at = [&](int x, int y) {
        return outline ? b.OutlineCoverage(x + 0.5f, y + 0.5f) : b.FillCoverage(x + 0.5f, y + 0.5f);
      };
      std::vector<float> expected;
      MiddleRows(b, px, outline, runs);
      int drawn = 0;
      for (int x = px.xl; x < px.xr; ++x)
        for (int y = px.y0; y < px.y1; ++y) {
          // A pixel in no run counts as uncovered, so a run left out fails wherever the box has
          // real coverage.
          float c = 0;
          for (const CoverageRun& r : runs)
            if (y >= r.from && y < r.to) c = r.coverage;
          ASSERT_NEAR(c, at(x, y), 1e-4f) << k.what << (outline ? " outline" : " fill") << " row " << y;
          drawn += c > 0;
        }
      // The same vector is filled again, now with ranges of x, so row runs left in it would be
      // misread as columns.
      SideColumns(b, px, outline, runs);
      for (int y = px.yt; y < px.yb; ++y)
        for (int x = px.x0; x < px.x1; ++x) {
          // These columns were compared over their full height in the loop above.
          if (x >= px.xl && x < px.xr) continue;
          float c = 0;
          for (const CoverageRun& r : runs)
            if (x >= r.from && x < r.to) c = r.coverage;
          ASSERT_NEAR(c, at(x, y), 1e-4f) << k.what << (outline ? " outline" : " fill") << " column " << x;
          drawn += c > 0;
        }
      bool middle = px.xr > px.xl || px.yb > px.yt;  // a circle is all corners
      // Without this, runs and coverage that are both zero everywhere would pass. It applies only
      // to a part the box has: the pill has outline width 0, so only its fill must be drawn, and
      // the unfilled box needs only its outline.
      if (middle && (outline ? b.outlineWidth > 0 : b.filled)) {
        EXPECT_GT(drawn, 0) << k.what << (outline ? " outline" : " fill");
      }
    }
  }
}

}  // namespace
