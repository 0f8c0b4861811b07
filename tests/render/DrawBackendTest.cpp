// The drawing backend's handling of what it cannot draw, of texts that change every frame, and of its
// texture budget.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/HeadlessRunner.h"
#include "engine/sdl/SdlFrontend.h"
#include "engine/sdl/SdlDrawBackend.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::unique_ptr<SdlFrontend> Picture(int w = 270, int h = 480) {
  FrontendOptions fo;
  fo.offscreen = true;
  fo.width = w;
  fo.height = h;
  std::string err;
  auto f = SdlFrontend::Create(fo, err);
  EXPECT_TRUE(f) << err;
  return f;
}

DrawCommand At(DrawKind kind, Vec2 center, Vec2 size) {
  DrawCommand c;
  c.kind = kind;
  c.center = center;
  c.size = size;
  return c;
}

TEST(DrawBackendTest, MissingPicturesWarnOnceAndDrawTheRest) {
  HeadlessRunner run;
  auto f = Picture();
  DrawList list;
  DrawCommand image = At(DrawKind::Image, {60, 60}, {50, 50});
  image.image = "Pictures/none";
  DrawCommand outside = image;
  outside.image = "../../etc/passwd";
  DrawCommand glyph = At(DrawKind::Text, {135, 240}, {200, 60});
  glyph.text = "tofu \xF3\xB0\x80\x80 here";  // a private-use code point no font has
  glyph.color = Color::Black();
  DrawCommand box = At(DrawKind::Shape, {200, 400}, {40, 40});
  box.color = {0, 0, 1, 1};
  list.commands = {image, outside, glyph, box};
  testing_support::LogCapture log;
  for (int i = 0; i < 5; ++i) f->Present(list);
  EXPECT_EQ(log.Count(log::Level::Warning), 3) << log.All();
  EXPECT_TRUE(log.Contains("Pictures/none"));
  EXPECT_TRUE(log.Contains("U+F0000"));
  auto img = f->Capture();
  Rgba8 p = img->at(200, 480 - 400);
  EXPECT_EQ(p.b, 255) << "what follows still draws";
}

TEST(DrawBackendTest, TextsThatChangeEveryFrameDoNotPileUp) {
  HeadlessRunner run;
  auto f = Picture();
  DrawList list;
  list.commands.push_back(At(DrawKind::Text, {135, 240}, {0, 0}));
  for (int frame = 0; frame < 1500; ++frame) {
    list.commands[0].text = "Time " + std::to_string(frame);
    f->Present(list);
  }
  EXPECT_LT(f->backend().cachedTextures(), 400u);
}

// An emoji growing frame by frame (a pop-in tween) and many texts make a new texture each frame; the
// budget holds, and a picture drawn again after its textures were released is the same.
TEST(DrawBackendTest, TexturesStayInTheBudgetAndComeBackTheSame) {
  HeadlessRunner run;
  auto f = Picture();
  DrawList still;
  DrawCommand apple = At(DrawKind::Emoji, {80, 300}, {90, 90});
  apple.text = "\U0001F34E";
  DrawCommand label = At(DrawKind::Text, {135, 100}, {0, 0});
  label.text = "How many apples?";
  label.color = Color::Black();
  still.commands = {apple, label};
  f->Present(still);
  auto before = f->Capture();
  ASSERT_TRUE(before);

  const size_t budget = 256 * 1024;
  f->backend().SetTextureBudget(budget);
  DrawList busy;
  for (int frame = 0; frame < 200; ++frame) {
    DrawCommand grow = At(DrawKind::Emoji, {135, 240}, {40.f + frame, 40.f + frame});
    grow.text = "\U0001F333";
    DrawCommand counter = At(DrawKind::Text, {135, 400}, {0, 0});
    counter.text = "Apples " + std::to_string(frame);
    busy.commands = {grow, counter};
    f->Present(busy);
    // What the frame just drew stays; the rest fits the budget.
    size_t drawn = static_cast<size_t>((40 + frame) * (40 + frame)) * 4 + 64 * 1024;
    ASSERT_LE(f->backend().cachedTextureBytes(), budget + drawn) << "frame " << frame;
  }
  f->Present(still);
  auto after = f->Capture();
  ASSERT_TRUE(after);
  auto same = [](Rgba8 x, Rgba8 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  EXPECT_TRUE(std::equal(before->pixels.begin(), before->pixels.end(), after->pixels.begin(),
                         after->pixels.end(), same))
      << "textures made again draw the same picture";
}

}  // namespace
