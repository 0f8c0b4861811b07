// The rich-text subset and line breaking, with fixed metrics: every character 10 px wide (CJK 20),
// lines 1.5 × the size apart.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasure.h"

using namespace engine;

namespace {

TextMetrics Fixed() {
  TextMetrics m;
  m.width = [](std::string_view t, const TextStyle& s) {
    float w = 0;
    for (size_t i = 0; i < t.size();) {
      uint32_t cp = DecodeUtf8(t, i);
      if (!IsJoining(cp)) w += IsCjk(cp) ? 20.f : 10.f;
    }
    return w * s.size / 10.f;
  };
  m.lineHeight = [](const TextStyle& s) { return s.size * 1.5f; };
  m.ascent = [](const TextStyle& s) { return s.size; };
  return m;
}

std::vector<std::string> Lines(const TextBlock& b) {
  std::vector<std::string> out;
  for (auto& l : b.lines) {
    std::string s;
    for (auto& p : l.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

TEST(RichTextTest, TagsBecomeStyledSpans) {
  TextStyle base;
  base.size = 10;
  struct Case {
    const char* text;
    std::vector<std::string> spans;
    std::vector<bool> bold;
  };
  const Case cases[] = {
      {"plain", {"plain"}, {false}},
      {"a<b>b</b>c", {"a", "b", "c"}, {false, true, false}},
      {"<b>x<b>y</b>z</b>", {"x", "y", "z"}, {true, true, true}},
      {"</b>stray close", {"stray close"}, {false}},
      {"a < b and <i>c</i>", {"a < b and <i>c</i>"}, {false}},
      {"<color=red>named</color>", {"<color=red>named"}, {false}},
      {"<size=abc>x", {"<size=abc>x"}, {false}},
      {"<b>unclosed", {"unclosed"}, {true}},
  };
  for (const Case& c : cases) {
    auto spans = ParseRichText(c.text, base);
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i]) << c.text;
      EXPECT_EQ(spans[i].style.bold, c.bold[i]) << c.text;
    }
  }
}

TEST(RichTextTest, ColourAndSizeNest) {
  TextStyle base;
  base.size = 10;
  auto spans = ParseRichText("<color=#ff0000>r<color=#00ff00>g</color>r</color>n<size=30>big</size>", base, 2);
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_TRUE(spans[0].style.hasColor);
  EXPECT_EQ(spans[0].style.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[1].style.color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(spans[2].style.color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(spans[3].style.hasColor);
  EXPECT_FLOAT_EQ(spans[4].style.size, 60) << "<size=N> counts in the markup's units";
}

TEST(TextLayoutTest, WrapsAtBlanksInsideTheWidth) {
  TextStyle s;
  s.size = 10;
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
      {"aaa   bbb", 50, {"aaa", "bbb"}},  // blanks at a break vanish
      {"one\ntwo", 0, {"one", "two"}},
      {"a\n\nb", 0, {"a", "", "b"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},      // a word wider than the box is cut
      {"日本語です", 50, {"日本", "語で", "す"}},      // CJK breaks between characters
      {"日本語。", 60, {"日本", "語。"}},              // a full stop never starts a line
      {"「日本」です", 60, {"「日", "本」で", "す"}},  // nor a closing bracket; an opening one never ends one
      {"몇 등일까요?", 90, {"몇", "등일까요?"}},       // Korean breaks at blanks
      {"Việt Nam", 45, {"Việt", "Nam"}},               // combining marks stay with their letter
  };
  for (const Case& c : cases) {
    TextBlock b = LayoutText({{c.text, s}}, c.width, Fixed());
    EXPECT_EQ(Lines(b), c.lines) << c.text << " in " << c.width;
    if (c.width > 0) {
      for (auto& l : b.lines) EXPECT_LE(l.width, c.width) << c.text;
    }
  }
}

TEST(TextLayoutTest, PiecesKeepTheirStylesAndPlaces) {
  TextStyle s;
  s.size = 10;
  TextBlock b = LayoutText(ParseRichText("ab <b>cd</b> <size=20>e</size>", s), 0, Fixed());
  ASSERT_EQ(b.lines.size(), 1u);
  auto& p = b.lines[0].pieces;
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].text, "ab ");
  EXPECT_EQ(p[1].text, "cd");
  EXPECT_TRUE(p[1].style.bold);
  EXPECT_FLOAT_EQ(p[1].x, 30);
  EXPECT_EQ(p[3].text, "e");
  EXPECT_FLOAT_EQ(p[3].x, 60);
  EXPECT_FLOAT_EQ(b.lines[0].width, 80);
  EXPECT_FLOAT_EQ(b.lines[0].height, 30) << "the tallest piece sets the line";
  EXPECT_FLOAT_EQ(b.size.y, 30);
}

TEST(TextLayoutTest, MalformedUtf8NeverReadsPastTheEnd) {
  const std::string bad[] = {"\xE6\x97", "\xF0", "a\xC3", "\xFF\xFE", "\xE6\x97\x41"};
  for (const std::string& t : bad) {
    size_t i = 0, count = 0;
    while (i < t.size()) {
      DecodeUtf8(t, i);
      ASSERT_LE(i, t.size());
      ++count;
    }
    EXPECT_GE(count, 1u);
    TextStyle s;
    EXPECT_GE(LayoutText({{t, s}}, 30, Fixed()).lines.size(), 1u);
  }
}

TEST(TextMeasureTest, ApproximationStandsInWithoutFonts) {
  ApproximateTextMeasure m;
  Vec2 one = m.Measure("Hello", 40);
  EXPECT_GT(one.x, 40 * 5 * 0.4f);
  EXPECT_NEAR(one.y, 40 * 1.36f, 0.01f);
  Vec2 wrapped = m.Measure("Hello there world", 40, false, false, 150);
  EXPECT_LE(wrapped.x, 150);
  EXPECT_NEAR(wrapped.y, 3 * 40 * 1.36f, 0.01f);
}

}  // namespace

// Best fit with the fixed metrics: each character is as wide as the font size, lines 1.5 × apart.
class FixedMeasure : public TextMeasure {
 public:
  const TextMetrics& metrics() override { return metrics_; }

 private:
  TextMetrics metrics_ = Fixed();
};

TEST(TextFitTest, ShrinksToTheLargestSizeThatFitsWithoutCuttingAWord) {
  struct Case {
    const char* text;
    bool rich;
    Vec2 box;
    float minSize;
    float size;      // chosen
    bool brokeWord;  // still cut at the minimum
  } cases[] = {
      {"hello world", false, {60, 40}, 5, 10, false},       // fits as it is
      {"extraordinary", false, {100, 100}, 5, 7, false},    // 13 characters: 7 px each fit 100 px
      {"extraordinary", false, {100, 100}, 9, 9, true},     // the minimum still cuts it: reported
      {"one two three", false, {50, 20}, 5, 6, false},      // two lines of 9 px fit the height
      {"<size=20>big</size>", true, {40, 0}, 5, 6, false},  // the tag's size shrinks with the font
  };
  FixedMeasure measure;
  for (const Case& c : cases) {
    TextStyle base;
    base.size = 10;
    auto fitted = measure.Fit(c.text, base, c.rich, c.box, true, c.minSize);
    EXPECT_EQ(fitted.size, c.size) << c.text;
    EXPECT_EQ(fitted.block.brokeWord, c.brokeWord) << c.text;
  }
}
