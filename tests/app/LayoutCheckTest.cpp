// What --check-layout says about one text as drawn, with the approximate metrics of headless runs
// (Latin letters 0.55 em, lines 1.36 em).
#include <gtest/gtest.h>

#include "app/LayoutCheck.h"

namespace {

using engine::DrawCommand;
using engine::Vec2;

DrawCommand TextAt(const char* text, float fontSize, Vec2 center, Vec2 box) {
  DrawCommand c;
  c.kind = engine::DrawKind::Text;
  c.text = text;
  c.fontSize = fontSize;
  c.center = center;
  c.size = box;
  c.wrap = true;
  return c;
}

TEST(LayoutCheckTest, NamesWhatIsWrongWithAText) {
  const Vec2 screen{1080, 1920}, middle{540, 960};
  struct Case {
    DrawCommand text;
    float referenceScale;
    std::vector<std::string> problems;  // each problem's first words
  } cases[] = {
      {TextAt("Close", 60, middle, {300, 100}), 1, {}},
      {TextAt("A rather long label", 60, middle, {300, 100}), 1, {"overflows its box"}},
      {TextAt("Extraordinarily", 60, middle, {200, 400}), 1, {"breaks inside a word"}},
      {TextAt("Hello", 40, {20, 960}, {200, 80}), 1, {"is cut by the edge of the screen"}},
      {TextAt("tiny", 20, middle, {300, 100}), 1, {"is drawn at 20 px"}},
      {TextAt("small view", 16, middle, {300, 100}), 0.5f, {}},  // 32 px at the reference
  };
  for (const Case& c : cases) {
    auto got = game::LayoutProblems(c.text, screen, nullptr, c.referenceScale);
    ASSERT_EQ(got.size(), c.problems.size()) << c.text.text << (got.empty() ? "" : ": " + got[0]);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(c.problems[i], 0), 0u) << got[i];
  }
}

TEST(LayoutCheckTest, BestFitShrinksALabelIntoItsBoxAndAScrollViewCutsOnlyAtItsSides) {
  DrawCommand label = TextAt("A rather long label", 60, {540, 960}, {300, 100});
  label.minFontSize = 30;
  EXPECT_TRUE(game::LayoutProblems(label, {1080, 1920}, nullptr, 1).empty());
  // A scroll view's content may lie above or below it (it scrolls into view), not past its sides.
  engine::Rect below{0, 0, 1080, 600}, narrow{450, 0, 300, 1920};
  EXPECT_TRUE(game::LayoutProblems(label, {1080, 1920}, &below, 1).empty());
  auto got = game::LayoutProblems(label, {1080, 1920}, &narrow, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "is cut by the edge of its scroll view");
}

// A title between two emoji: centred in a box wider than the gap between them, a long one runs into
// them; a short one stays clear.
TEST(LayoutCheckTest, ATextThatRunsIntoAPictureBesideIt) {
  const std::vector<engine::Rect> poppers{{200, 900, 140, 140}, {740, 900, 140, 140}};
  auto problems = [&](const char* text) {
    DrawCommand c = TextAt(text, 72, {540, 970}, {880, 150});
    c.wrap = false;
    return game::LayoutProblems(c, {1080, 1920}, nullptr, 1, poppers);
  };
  EXPECT_TRUE(problems("Well done!").empty());
  EXPECT_EQ(problems("Very well done indeed!"), std::vector<std::string>{"runs into a picture beside it"});
}

}  // namespace
