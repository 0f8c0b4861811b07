// Where a world point is drawn in a letterboxed window, and where a click on that spot lands in the
// world, must agree at every window shape: the drawing goes through the real SDL backend on a
// window-sized surface, the click back through the input's window-to-game mapping and the camera.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/sdl/SdlFrontend.h"

using namespace engine;

namespace {

struct WindowCase {
  int w, h;
  const char* shape;
};

class CameraDrawingTest : public ::testing::TestWithParam<WindowCase> {};

bool IsMarker(Rgba8 p) { return p.r > 200 && p.g < 60 && p.b > 200; }  // magenta

TEST_P(CameraDrawingTest, ADrawnPointClicksBackToItself) {
  const WindowCase& wc = GetParam();
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* camObj = GameObject::Create("Main Camera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 4;
  camObj->transform().localPosition = {1.5f, -2, 0};
  auto* marker = GameObject::Create("Marker");
  auto* shape = marker->AddComponent<ShapeRenderer>();
  shape->size = {0.08f, 0.08f};
  shape->color = {1, 0, 1, 1};

  FrontendOptions fo;
  fo.offscreen = true;
  fo.letterbox = true;
  fo.width = wc.w;
  fo.height = wc.h;
  std::string err;
  auto frontend = SdlFrontend::Create(fo, err);
  ASSERT_TRUE(frontend) << err;
  const GameViewport& v = frontend->viewport();
  EXPECT_EQ(Screen().width, v.width) << "Screen is the game view, not the window";
  EXPECT_EQ(Screen().height, v.height);
  EXPECT_NEAR(static_cast<float>(v.width) / static_cast<float>(v.height), 9.f / 16.f, 0.01f);
  EXPECT_TRUE(v.width == wc.w || v.height == wc.h) << "the view fills one side of the window";

  const Vec2 points[] = {{1.5f, -2}, {-0.3f, 1.1f}, {3.2f, -5.5f}, {1.5f + 2.f, -2 + 3.6f}};
  for (Vec2 world : points) {
    marker->transform().localPosition = {world.x, world.y, 0};
    RenderModule::Get().Build();
    frontend->Present(RenderModule::Get().drawList());
    auto img = frontend->Capture();
    ASSERT_TRUE(img);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x)
        if (IsMarker(img->at(x, y))) {
          sx += x + 0.5;
          sy += y + 0.5;
          ++n;
        }
    ASSERT_GT(n, 0) << wc.shape << ": the marker at (" << world.x << ", " << world.y << ") is not drawn";
    Vec2 clickWindow{static_cast<float>(sx / n), static_cast<float>(sy / n)};
    Vec2 clickWorld = Camera::MainView().ScreenToWorld(v.WindowToGame(clickWindow));
    float pixel = 1.f / Camera::MainView().PixelsPerUnit();
    EXPECT_NEAR(clickWorld.x, world.x, pixel) << wc.shape;
    EXPECT_NEAR(clickWorld.y, world.y, pixel) << wc.shape;
    // The same spot from the other side: the world point mapped into the window.
    Vec2 back = v.GameToWindow(Camera::MainView().WorldToScreen(world));
    EXPECT_NEAR(back.x, clickWindow.x, 1.f) << wc.shape;
    EXPECT_NEAR(back.y, clickWindow.y, 1.f) << wc.shape;
  }

  // The bars beside or above the view stay black.
  auto img = frontend->Capture();
  if (v.x > 0) {
    Rgba8 bar = img->at(0, wc.h / 2);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0) << wc.shape;
  }
  if (v.y > 0) {
    Rgba8 bar = img->at(wc.w / 2, 0);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0) << wc.shape;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CameraDrawingTest,
                         ::testing::Values(WindowCase{540, 960, "exact 9:16"}, WindowCase{800, 500, "wide"},
                                           WindowCase{400, 1000, "tall"}, WindowCase{701, 701, "square, odd"},
                                           WindowCase{333, 777, "narrow, odd"}));

}  // namespace
