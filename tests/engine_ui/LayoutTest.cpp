// Rect layout: anchors, pivots, sizes and offsets at several screen sizes, nesting, and the
// Transform's offset and scale on top.
#include "UiFixture.h"

namespace ui_test {
namespace {

struct LayoutCase {
  const char* name;
  int width, height;
  float match;
  RectSetup setup;
  Rect expected;  // screen pixels
};

const LayoutCase kCases[] = {
    {"centred at the reference screen",
     1080,
     1920,
     0.5f,
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {}},
     {440, 910, 200, 100}},
    {"top-left corner with an offset",
     1080,
     1920,
     0.5f,
     {{0, 1}, {0, 1}, {0, 1}, {300, 150}, {40, -60}},
     {40, 1710, 300, 150}},
    {"stretched with insets",
     1080,
     1920,
     0.5f,
     {{0, 0}, {1, 1}, {.5f, .5f}, {-100, -200}, {}},
     {50, 100, 980, 1720}},
    {"bottom bar", 1080, 1920, 0.5f, {{0, 0}, {1, 0}, {.5f, 0}, {0, 200}, {0, 50}}, {0, 50, 1080, 200}},
    {"half-size screen: everything halves",
     540,
     960,
     0.5f,
     {{0, 1}, {0, 1}, {0, 1}, {300, 150}, {40, -60}},
     {20, 855, 150, 75}},
    {"half-size screen, stretched",
     540,
     960,
     0.5f,
     {{0, 0}, {1, 1}, {.5f, .5f}, {-100, -200}, {}},
     {25, 50, 490, 860}},
    {"tall screen matching width: taller canvas",
     1080,
     2400,
     0,
     {{0, 1}, {0, 1}, {0, 1}, {300, 150}, {40, -60}},
     {40, 2190, 300, 150}},
    {"tall screen matching width, stretched",
     1080,
     2400,
     0,
     {{0, 0}, {1, 1}, {.5f, .5f}, {-100, -200}, {}},
     {50, 100, 980, 2200}},
    {"tall screen matching height: scaled up",
     1080,
     2400,
     1,
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {}},
     {415, 1137.5f, 250, 125}},
    {"tall screen halfway: scaled by the geometric mean",
     1080,
     2400,
     0.5f,
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {}},
     {428.197f, 1144.098f, 223.607f, 111.803f}},
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.w, want.w, 0.01f) << what;
  EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST_P(LayoutTest, ScreenRect) {
  const LayoutCase& c = GetParam();
  Screen() = {c.width, c.height};
  Canvas* canvas = MakeCanvas();
  canvas->match = c.match;
  GameObject* o = MakeRect("r", canvas->gameObject(), c.setup);
  run.Step();
  ExpectRect(RectOf(o), c.expected, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return "case" + std::to_string(c.index); });

TEST_F(LayoutTest, ChildRectsAreRelativeToTheParentAndFollowItsTransform) {
  Canvas* canvas = MakeCanvas();
  // Parent: 600 × 400 with its pivot at the lower left, placed so it is centred.
  GameObject* parent =
      MakeRect("parent", canvas->gameObject(), {{.5f, .5f}, {.5f, .5f}, {0, 0}, {600, 400}, {-300, -200}});
  // Child: pinned to the parent's top-right corner, 10 units in.
  GameObject* child = MakeRect("child", parent, {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}});
  GameObject* fill = MakeRect("fill", parent, {{0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {}});
  run.Step();
  ExpectRect(RectOf(parent), {240, 760, 600, 400}, "parent");
  ExpectRect(RectOf(child), {730, 1100, 100, 50}, "child");
  ExpectRect(RectOf(fill), {250, 770, 580, 380}, "stretched child");

  // Scale and offset on the parent's Transform act about its pivot and carry the children along.
  parent->transform().localScale = {0.5f, 0.5f};
  parent->transform().localPosition = {100, 0, 0};
  run.Step();
  ExpectRect(RectOf(parent), {340, 760, 300, 200}, "scaled parent");
  ExpectRect(RectOf(child), {340 + 245, 760 + 170, 50, 25}, "child of the scaled parent");

  // A quarter turn about the pivot (the child's top-right corner, at 635, 955) swings the rect
  // to the right of it.
  child->transform().localRotation = 90;
  run.Step();
  ExpectRect(RectOf(child), {635, 905, 25, 50}, "turned child");

  // A collapsed parent (the scale panels start from) has no area: nothing under it can be hit.
  parent->AddComponent<Image>();
  run.Step();
  EXPECT_EQ(UiModule::Get().Raycast({490, 860}), parent);
  parent->transform().localScale = {0, 0};
  run.Step();
  EXPECT_EQ(UiModule::Get().Raycast({490, 860}), nullptr);
}

TEST_F(LayoutTest, InactiveObjectsAndTheirChildrenAreNotLaidOut) {
  Canvas* canvas = MakeCanvas();
  GameObject* a = MakeRect("a", canvas->gameObject(), {});
  GameObject* b = MakeRect("b", a, {});
  a->SetActive(false);
  run.Step();
  EXPECT_EQ(UiModule::Get().Find(a), nullptr);
  EXPECT_EQ(UiModule::Get().Find(b), nullptr);
  a->SetActive(true);
  run.Step();
  EXPECT_NE(UiModule::Get().Find(b), nullptr);
}

// Only the canvases laid out again are indexed again: what left a canvas, moved within it or moved
// to another one is found where it is now, and a canvas left alone is found as before.
TEST_F(LayoutTest, ObjectsAreFoundWhereTheyAreAfterTheirCanvasChanged) {
  GameObject* left = MakeCanvas("Left")->gameObject();
  GameObject* right = MakeCanvas("Right", 1)->gameObject();
  GameObject* x = MakeRect("x", left, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 0}});
  GameObject* y = MakeRect("y", left, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {200, 0}});
  GameObject* z = MakeRect("z", right, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {300, 0}});
  run.Step();
  auto at = [](GameObject* o) {
    const UiNode* n = UiModule::Get().Find(o);
    return n && n->object == o ? n->ScreenBounds().x : -1.f;
  };
  EXPECT_EQ(at(x), 100);
  EXPECT_EQ(at(y), 200);
  EXPECT_EQ(at(z), 300);

  x->SetActive(false);  // y takes x's place in the left canvas's nodes
  run.Step();
  EXPECT_EQ(at(x), -1);
  EXPECT_EQ(at(y), 200);
  EXPECT_EQ(at(z), 300);

  y->transform().SetParent(&right->transform(), false);  // both canvases change
  run.Step();
  EXPECT_EQ(at(y), 200);
  EXPECT_EQ(at(z), 300);
  EXPECT_EQ(UiModule::Get().Raycast({205, 5}), nullptr) << "nothing there takes presses";

  x->SetActive(true);
  GameObject::Destroy(z);
  run.Step(2);
  EXPECT_EQ(at(x), 100);
  EXPECT_EQ(at(y), 200);
}

}  // namespace
}  // namespace ui_test
