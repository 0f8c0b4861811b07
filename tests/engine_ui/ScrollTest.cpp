// Scroll view with a grid: cell placement, clipping, drag scrolling with its edges, inertia, and
// buttons inside that still click on a plain tap.
#include "UiFixture.h"
#include "engine/base/Time.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

class ScrollTest : public UiFixture {
 protected:
  // A 600 × 800 view centred on the screen (pixels 240 … 840 across, 560 … 1360 up) over a
  // three-column grid of 180-unit cells with 20 between them and 10 of padding.
  void Build(int cells) {
    Canvas* canvas = MakeCanvas();
    view = MakeRect("View", canvas->gameObject(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {600, 800}, {}});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    content = MakeRect("Content", view, {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {}});
    auto* grid = content->AddComponent<GridLayout>();
    grid->columns = 3;
    grid->cellSize = {180, 180};
    grid->spacing = {20, 20};
    grid->padding = {10, 10};
    scroll->content = content->GetComponent<RectTransform>();
    clicks.assign(static_cast<size_t>(cells), 0);
    for (int i = 0; i < cells; ++i)
      buttons.push_back(MakeButton("cell" + std::to_string(i), content, {}, &clicks[static_cast<size_t>(i)]));
    run.Step();
  }
  float offset() const { return scroll->content->anchoredPosition.y; }
  // A finger put down at `from`, dragged by `by` pixels over `seconds`, held still for `hold`,
  // then lifted.
  void Drag(Vec2 from, Vec2 by, float seconds, float hold = 0) {
    const float t0 = 0.05f;  // the press is seen before the finger starts moving
    run.RestartScript();
    run.script.Press(0, 0, from);
    int steps = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i)
      run.script.Move(t0 + seconds * static_cast<float>(i) / static_cast<float>(steps), 0,
                      from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    run.script.Release(t0 + seconds + hold + 0.01f, 0, from + by);
    run.StepSeconds(t0 + seconds + hold + 0.05f);
  }

  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Button*> buttons;
  std::vector<int> clicks;
};

TEST_F(ScrollTest, GridPlacesCellsRowByRowAndFitsTheContentHeight) {
  Build(30);
  EXPECT_EQ(RectOf(buttons[0]->gameObject()).x, 250);
  EXPECT_EQ(RectOf(buttons[0]->gameObject()).y, 1170);
  Rect fifth = RectOf(buttons[4]->gameObject());
  EXPECT_EQ(fifth.x, 450);
  EXPECT_EQ(fifth.y, 970);
  EXPECT_EQ(fifth.w, 180);
  // Ten rows: 10 × 180 + 9 × 20 + 2 × 10.
  EXPECT_EQ(content->GetComponent<RectTransform>()->size().y, 2000);

  // A hidden cell leaves no gap.
  buttons[1]->gameObject()->SetActive(false);
  run.Step();
  EXPECT_EQ(RectOf(buttons[2]->gameObject()).x, 450);
}

TEST_F(ScrollTest, ContentOutsideTheViewIsClippedForDrawingAndPresses) {
  Build(30);
  Rect below = RectOf(buttons[12]->gameObject());  // row 4: under the view's bottom edge
  ASSERT_LT(below.y + below.h, 560);
  EXPECT_EQ(UiModule::Get().Raycast(below.Center()), nullptr);
  DrawList list;
  UiModule::Get().CollectDraws(list);
  ASSERT_EQ(list.commands.size(), 31u);
  EXPECT_FALSE(list.commands[0].clipped);  // the view's own background
  EXPECT_TRUE(list.commands[1].clipped);
  EXPECT_EQ(list.commands[1].clip.x, 240);
  EXPECT_EQ(list.commands[1].clip.y, 560);
  EXPECT_EQ(list.commands[1].clip.h, 800);
}

TEST_F(ScrollTest, DraggingScrollsWithinTheEdgesAndCancelsTheButtonPress) {
  Build(30);
  Vec2 onButton = CenterOf(buttons[4]);
  Drag(onButton, {0, 300}, 0.5f, 0.5f);  // slow, then held still: no glide
  EXPECT_NEAR(offset(), 300, 2);
  EXPECT_EQ(clicks[4], 0);

  Drag({540, 900}, {0, 3000}, 0.5f, 0.5f);  // far past the bottom of the content
  EXPECT_NEAR(offset(), 1200, 0.01f);
  Drag({540, 900}, {0, -5000}, 0.5f, 0.5f);  // and back past its top
  EXPECT_NEAR(offset(), 0, 0.01f);

  // Sideways moves do not scroll a vertical view.
  Drag({540, 900}, {200, 0}, 0.3f, 0.3f);
  EXPECT_NEAR(offset(), 0, 0.01f);
}

TEST_F(ScrollTest, AFlickGlidesOnAndComesToRest) {
  Build(30);
  Drag({540, 700}, {0, 200}, 0.1f);
  float atRelease = offset();  // a few frames after the lift
  EXPECT_GT(atRelease, 200);
  EXPECT_GT(scroll->velocity, 0);
  run.StepSeconds(0.5f);
  float gliding = offset();
  EXPECT_GT(gliding, atRelease + 50);
  run.StepSeconds(5);
  EXPECT_EQ(scroll->velocity, 0);
  float rest = offset();
  run.StepSeconds(0.5f);
  EXPECT_EQ(offset(), rest);
  EXPECT_LE(rest, 1200);

  // A press stops a glide at once, also when it lands on a cell.
  Drag({540, 700}, {0, -200}, 0.1f);
  ASSERT_NE(scroll->velocity, 0);
  Vec2 cell;
  for (Button* b : buttons)
    if (Rect v = RectOf(view); v.Contains(CenterOf(b)) && v.Contains(CenterOf(b) + Vec2{0, -30}))
      cell = CenterOf(b);
  ASSERT_NE(UiModule::Get().Raycast(cell), view);
  run.RestartScript();
  run.script.Press(0, 0, cell);
  run.Step(3);
  float held = offset();
  run.StepSeconds(0.3f);
  EXPECT_EQ(offset(), held);
}

TEST_F(ScrollTest, ATapOnACellStillClicksIt) {
  Build(30);
  Tap(CenterOf(buttons[4]));
  EXPECT_EQ(clicks[4], 1);
  // Also after scrolling: the cells are pressed where they are drawn now.
  Drag({540, 900}, {0, 400}, 0.4f, 0.5f);
  Tap(CenterOf(buttons[7]));
  EXPECT_EQ(clicks[7], 1);
}

TEST_F(ScrollTest, ShortContentStaysAtTheTopAndScrollToTopReturns) {
  Build(6);  // two rows: shorter than the view
  Drag({540, 900}, {0, 300}, 0.3f, 0.3f);
  EXPECT_NEAR(offset(), 0, 0.01f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  for (int i = 0; i < 24; ++i) MakeButton("more", content, {}, nullptr);
  run.Step();
  Drag({540, 900}, {0, 600}, 0.5f, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);
  scroll->ScrollToTop();
  EXPECT_EQ(offset(), 0);
}

}  // namespace
}  // namespace ui_test
