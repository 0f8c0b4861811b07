// What canvases draw: commands in screen pixels, in canvas and tree order, with group alpha.
#include "UiFixture.h"

namespace ui_test {
namespace {

class DrawTest : public UiFixture {
 protected:
  DrawList Draw() {
    DrawList list;
    UiModule::Get().CollectDraws(list);
    return list;
  }
};

TEST_F(DrawTest, ImagesAndTextsBecomeCommandsInScreenPixels) {
  Screen() = {540, 960};
  Canvas* canvas = MakeCanvas();
  GameObject* box = MakeRect("box", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100}});
  auto* img = box->AddComponent<Image>();
  img->color = {1, 0, 0, 1};
  img->cornerRadius = 300;  // more than half the short side: a pill
  img->outlineWidth = 10;
  GameObject* label = MakeRect("label", box, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {}});
  auto* text = label->AddComponent<Text>();
  text->text = "Next";
  text->fontSize = 80;
  text->alignment = TextAnchor::UpperRight;
  GameObject* icon = MakeRect("icon", box, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {300, 100}, {}});
  icon->AddComponent<Image>()->sprite = "🐔";
  run.Step();

  DrawList list = Draw();
  ASSERT_EQ(list.commands.size(), 3u);
  const DrawCommand& shape = list.commands[0];
  EXPECT_EQ(shape.kind, DrawKind::Shape);
  EXPECT_EQ(shape.shape, ShapeKind::RoundedRect);
  EXPECT_EQ(shape.center, (Vec2{150, 100}));
  EXPECT_EQ(shape.size, (Vec2{200, 100}));
  EXPECT_FLOAT_EQ(shape.cornerRadius, 50);
  EXPECT_FLOAT_EQ(shape.outlineWidth, 5);
  const DrawCommand& label_ = list.commands[1];
  EXPECT_EQ(label_.kind, DrawKind::Text);
  EXPECT_EQ(label_.text, "Next");
  EXPECT_FLOAT_EQ(label_.fontSize, 40);
  EXPECT_EQ(label_.halign, HAlign::Right);
  EXPECT_EQ(label_.valign, VAlign::Top);
  const DrawCommand& emoji = list.commands[2];
  EXPECT_EQ(emoji.kind, DrawKind::Emoji);
  EXPECT_EQ(emoji.text, "🐔");
  // The picture keeps its proportions inside a wide rect: as tall as the rect.
  EXPECT_NEAR(emoji.size.y, 50, 0.01f);
  EXPECT_NEAR(emoji.size.x, 50 * 136.f / 128.f, 0.01f);

  // A text tells how much the objects above it scale it (a panel growing in), not the canvas.
  EXPECT_FLOAT_EQ(label_.textScale, 1);
  box->transform().localScale = {0.5f, 0.5f};
  run.Step();
  const DrawCommand scaled = Draw().commands[1];
  EXPECT_FLOAT_EQ(scaled.fontSize, 20);
  EXPECT_FLOAT_EQ(scaled.textScale, 0.5f);
}

TEST_F(DrawTest, CanvasesDrawBySortingOrderAndTreeOrder) {
  Canvas* top = MakeCanvas("top", 2);
  Canvas* bottom = MakeCanvas("bottom", 1);
  auto add = [&](Canvas* c, const std::string& name) {
    GameObject* o = MakeRect(name, c->gameObject(), {});
    o->AddComponent<Text>()->text = name;
    return o;
  };
  GameObject* parent = add(top, "t1");
  add(top, "t2");
  GameObject* child = MakeRect("t1a", parent, {});
  child->AddComponent<Text>()->text = "t1a";
  add(bottom, "b1");
  run.Step();
  std::vector<std::string> order;
  for (auto& c : Draw().commands) order.push_back(c.text);
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "t1", "t1a", "t2"}));
}

TEST_F(DrawTest, GroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas();
  GameObject* panel = MakeRect("panel", canvas->gameObject(), {});
  auto* outer = panel->AddComponent<CanvasGroup>();
  GameObject* inner = MakeRect("inner", panel, {});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  auto* img = inner->AddComponent<Image>();
  img->color.a = 0.8f;
  // Fades reach groups and graphics through the alpha interface.
  AlphaTarget& fadeOuter = *outer;
  AlphaTarget& fadeImage = *img;
  fadeOuter.SetAlpha(0.5f);
  innerGroup->alpha = 0.5f;
  run.Step();
  ASSERT_EQ(Draw().commands.size(), 1u);
  EXPECT_NEAR(Draw().commands[0].color.a, 0.8f * 0.5f * 0.5f, 1e-5f);

  fadeImage.SetAlpha(1);
  EXPECT_NEAR(Draw().commands[0].color.a, 0.25f, 1e-5f);
  fadeOuter.SetAlpha(0);  // fully faded: nothing drawn
  EXPECT_TRUE(Draw().commands.empty());
  fadeOuter.SetAlpha(2);  // clamped
  EXPECT_FLOAT_EQ(fadeOuter.GetAlpha(), 1);
}

TEST_F(DrawTest, ThePrefabsBuildAndDraw) {
  Canvas* canvas = MakeCanvas();
  auto panel = Resources::Load("UI/Panel");
  ASSERT_TRUE(panel);
  GameObject* p = Resources::Instantiate(*panel, &canvas->gameObject()->transform());
  run.Step();
  // The backdrop fills the screen; the close button sits inside the box, 60 units above its foot.
  EXPECT_EQ(RectOf(p).w, 1080);
  GameObject* close = p->transform().Find("Box/CloseButton")->gameObject();
  Rect box = RectOf(p->transform().Find("Box")->gameObject());
  EXPECT_NEAR(RectOf(close).y, box.y + 60, 0.01f);
  EXPECT_NEAR(RectOf(close).w, 420, 0.01f);
  EXPECT_EQ(UiModule::Get().Raycast(RectOf(close).Center()), close);
  EXPECT_EQ(Draw().commands.size(), 5u);  // backdrop, box, title, button, its label; the content area is empty
}

}  // namespace
}  // namespace ui_test
