// The drawing backend's handling of what it cannot draw, of texts that change every frame, and of its
// texture budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/content/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlDrawBackend.h"
#include "engine/sdl/SdlFrontend.h"
#include "engine/ui/UiModule.h"
#include "support/LogCapture.h"
#include "support/ScratchContent.h"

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

DrawCommand Box(Vec2 center, Vec2 size, float radius, float outline, Color fill, Color line) {
  DrawCommand c = At(DrawKind::Shape, center, size);
  c.shape = ShapeKind::RoundedRect;
  c.cornerRadius = radius;
  c.outlineWidth = outline;
  c.color = fill;
  c.outlineColor = line;
  return c;
}

// Pixels (all four channels) where two pictures differ.
int DifferingPixels(const PixelImage& x, const PixelImage& y) {
  if (x.width != y.width || x.height != y.height) return -1;
  int n = 0;
  for (size_t i = 0; i < x.pixels.size(); ++i) {
    Rgba8 p = x.pixels[i], q = y.pixels[i];
    n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
  }
  return n;
}

// Pixels where `f`'s last picture differs from that of a fresh frontend of its size drawing `list`:
// what was made ahead must draw as what a frame makes for itself.
int DifferingFromFresh(SdlFrontend& f, const DrawList& list) {
  auto shot = f.Capture();
  auto fresh = Picture(shot->width, shot->height);
  fresh->Present(list);
  return DifferingPixels(*shot, *fresh->Capture());
}

// A picture of many colours to draw over: six bands across a 270 × 480 view.
DrawList Bands() {
  DrawList list;
  list.background = {0.3f, 0.5f, 0.7f, 1};
  for (int i = 0; i < 6; ++i) {
    DrawCommand band = At(DrawKind::Shape, {135, 40.f + 80.f * static_cast<float>(i)}, {270, 80});
    band.color = {0.17f * static_cast<float>(i), 1 - 0.13f * static_cast<float>(i), 0.5f, 1};
    list.commands.push_back(band);
  }
  return list;
}

// A list drawn by SDL alone ([0]) and by the backend reaching into the picture's pixels ([1]), `frames`
// times each, in a 270 × 480 picture or letterboxed in a wider one, every frame from the start.
struct BothWays {
  std::optional<PixelImage> picture[2];
  size_t textures[2] = {0, 0};
  uint64_t triangles[2] = {0, 0}, copies[2] = {0, 0};
};
BothWays DrawBothWays(const DrawList& list, bool letterbox, int frames = 1) {
  BothWays out;
  for (bool direct : {false, true}) {
    FrontendOptions fo;
    fo.offscreen = true;
    fo.width = letterbox ? 333 : 270;
    fo.height = 480;
    fo.letterbox = letterbox;
    std::string err;
    auto f = SdlFrontend::Create(fo, err);
    EXPECT_TRUE(f) << err;
    if (!f) return out;
    f->backend().SetDirectPixels(direct);
    f->backend().SetBackdropCache(false);  // every frame draws its dim afresh
    for (int i = 0; i < frames; ++i) f->Present(list);
    out.picture[direct] = f->Capture();
    out.textures[direct] = f->backend().cachedTextures();
    out.triangles[direct] = f->backend().directTriangles();
    out.copies[direct] = f->backend().directCopies();
  }
  return out;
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
  EXPECT_LT(f->backend().cachedWidths(), 1000u) << "measured widths go with their texts";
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
  EXPECT_EQ(DifferingPixels(*before, *after), 0) << "textures made again draw the same picture";
}

// Behind an open panel's dim the level is kept as one picture while it stays the same. Every frame of
// a panel's life (growing and fading in, still, its own changes, changes behind it, a level that keeps
// moving behind it, closing) draws exactly what drawing everything draws, and the picture is drawn
// afresh only when something behind the dim changed.
// framePixels: the picture is copied out of the frame's pixels (a headless picture), or drawn as a
// render target of its own (a window).
void CheckThePictureBehindAPanel(bool framePixels) {
  HeadlessRunner run;
  auto cached = Picture(), direct = Picture();
  cached->backend().SetDirectPixels(framePixels);
  direct->backend().SetBackdropCache(false);
  DrawList level;
  level.background = {0.95f, 0.9f, 0.8f, 1};
  DrawCommand ball = At(DrawKind::Shape, {90, 300}, {70, 70});
  ball.shape = ShapeKind::Ellipse;
  ball.color = {0.9f, 0.3f, 0.2f, 1};
  DrawCommand button = Box({180, 120}, {140, 60}, 20, 4, {0.3f, 0.7f, 0.4f, 0.8f}, Color::Black());
  DrawCommand apple = At(DrawKind::Emoji, {200, 380}, {60, 60});
  apple.text = "\U0001F34E";
  DrawCommand riddle = At(DrawKind::Text, {135, 440}, {250, 40});
  riddle.text = "How many apples?";
  riddle.color = Color::Black();
  level.commands = {ball, button, apple, riddle};

  DrawCommand dim = At(DrawKind::Shape, {135, 240}, {270, 480});
  dim.color = {0, 0, 0, 0.6f};
  DrawCommand box = Box({135, 240}, {220, 300}, 24, 6, {1, 0.98f, 0.94f, 1}, {0.85f, 0.8f, 0.72f, 1});
  DrawCommand title = At(DrawKind::Text, {135, 340}, {200, 40});
  title.text = "Hint";
  title.color = Color::Black();

  bool open = false;
  float dimAlpha = 0.6f, grow = 1;  // the panel and its dim grow in as it opens
  auto frame = [&] {
    DrawList list = level;
    if (open) {
      DrawCommand d = dim, b = box;
      d.color.a = dimAlpha;
      d.size = d.size * grow;
      b.size = b.size * grow;
      list.commands.insert(list.commands.end(), {d, b, title});
    }
    return list;
  };
  struct Step {
    const char* what;
    std::function<void()> change;  // before the first frame, or before every frame
    bool everyFrame;
    int frames;
    int redraws;  // of the picture behind, by the end of the step
    // Where the picture is copied out of the frame, a dim that comes over a still frame keeps what
    // lies below it from its first frame (-1: as `redraws`).
    int redrawsCopied = -1;
  };
  const Step steps[] = {
      {"a level without a panel", [] {}, false, 3, 0},
      {"the panel opens, small", [&] { open = true, dimAlpha = 0.2f, grow = 0.6f; }, false, 1, 0, 1},
      {"growing and fading in: the level is kept, the dim drawn over it",
       [&] { dimAlpha += 0.1f, grow = std::min(grow + 0.15f, 1.f); }, true, 4, 1},
      {"faded in: the dim goes into the picture", [] {}, false, 3, 1},
      {"the panel's own text changes", [&] { title.text = "Hint 2"; }, false, 2, 1},
      {"a ball moves behind the panel", [&] { level.commands[0].center.x += 9; }, false, 3, 2},
      {"the ball keeps moving", [&] { level.commands[0].center.y -= 7; }, true, 5, 2},
      {"it stops", [] {}, false, 2, 3},
      {"the riddle keeps changing colour: what lies below it is kept",
       [&] { level.commands[3].color.r = 0.6f - level.commands[3].color.r; }, true, 4, 4},
      {"the background changes",
       [&] {
         level.background = {0.8f, 0.9f, 1, 1};
       },
       false, 2, 5},
      {"the panel fades out", [&] { dimAlpha -= 0.15f; }, true, 3, 6},
      {"it closes", [&] { open = false; }, false, 2, 6},
      {"it opens again", [&] { open = true, dimAlpha = 0.6f; }, false, 3, 7},
      {"it closes again", [&] { open = false; }, false, 2, 7},
      {"it opens as the ball moves: what changed is not kept yet",
       [&] { open = true, level.commands[0].center.x -= 9; }, false, 1, 7},
      {"what lies below holds still", [] {}, false, 2, 8},
      {"it closes once more", [&] { open = false; }, false, 2, 8},
      {"it opens while the riddle keeps changing colour: what lies below the riddle is kept at once",
       [&] { open = true, level.commands[3].color.r = 0.6f - level.commands[3].color.r; }, true, 1, 8, 9},
      {"the riddle goes on changing", [&] { level.commands[3].color.r = 0.6f - level.commands[3].color.r; }, true,
       2, 9},
  };
  for (const Step& step : steps) {
    for (int i = 0; i < step.frames; ++i) {
      if (i == 0 || step.everyFrame) step.change();
      DrawList list = frame();
      cached->Present(list);
      direct->Present(list);
      auto a = cached->Capture(), b = direct->Capture();
      ASSERT_TRUE(a && b);
      ASSERT_EQ(DifferingPixels(*a, *b), 0) << step.what << ", frame " << i;
    }
    int redraws = framePixels && step.redrawsCopied >= 0 ? step.redrawsCopied : step.redraws;
    EXPECT_EQ(cached->backend().backdropRedraws(), static_cast<uint64_t>(redraws)) << step.what;
  }
  EXPECT_EQ(direct->backend().backdropRedraws(), 0u);

  // Open for a long while, the level's texts and emoji stay made: closing makes none again. Then the
  // picture goes.
  for (int i = 0; i < 700; ++i) cached->Present(frame());
  EXPECT_EQ(cached->backend().backdropBytes(), size_t{270} * 480 * 4);
  size_t textures = cached->backend().cachedTextures();
  open = false;
  cached->Present(frame());
  EXPECT_EQ(cached->backend().cachedTextures(), textures);
  for (int i = 0; i < 200; ++i) cached->Present(frame());
  EXPECT_EQ(cached->backend().backdropBytes(), 0u);
}

TEST(DrawBackendTest, ThePictureBehindAPanelIsExactAndRedrawnOnlyWhenWhatIsBehindChanges) {
  for (bool framePixels : {true, false}) {
    SCOPED_TRACE(framePixels ? "copied out of the frame" : "drawn on its own");
    CheckThePictureBehindAPanel(framePixels);
  }
}

// A panel fading in shows at 2 % of its opacity in the first frame of its dim: that frame shows the
// level alone and makes none of the panel's rasters; from the next frame on, faint or not, the panel
// is drawn as drawing everything draws it.
TEST(DrawBackendTest, APanelsFaintFirstFrameShowsWhatLiesBelowAndTheNextShowsIt) {
  HeadlessRunner run;
  auto kept = Picture(), direct = Picture(), alone = Picture();
  direct->backend().SetBackdropCache(false);
  DrawList level;
  level.background = {0.95f, 0.9f, 0.8f, 1};
  DrawCommand apple = At(DrawKind::Emoji, {200, 380}, {60, 60});
  apple.text = "\U0001F34E";
  DrawCommand riddle = At(DrawKind::Text, {135, 440}, {250, 40});
  riddle.text = "How many apples?";
  riddle.color = Color::Black();
  level.commands = {apple, riddle};
  auto panel = [&](float alpha) {
    DrawCommand dim = At(DrawKind::Shape, {135, 240}, {270, 480});
    dim.color = {0, 0, 0, 0.6f * alpha};
    DrawCommand box = Box({135, 240}, {220, 300}, 24, 6, {1, 0.98f, 0.94f, alpha}, {0.85f, 0.8f, 0.72f, alpha});
    DrawCommand title = At(DrawKind::Text, {135, 340}, {200, 40});
    title.text = "Well done!";
    title.color = {0.2f, 0.2f, 0.2f, alpha};
    DrawCommand party = At(DrawKind::Emoji, {135, 250}, {50, 50});
    party.text = "\U0001F389";
    party.color = {1, 1, 1, alpha};
    DrawList list = level;
    list.commands.insert(list.commands.end(), {dim, box, title, party});
    return list;
  };
  for (int i = 0; i < 3; ++i) {
    kept->Present(level);
    direct->Present(level);
  }
  alone->Present(level);
  size_t levelTextures = kept->backend().cachedTextures();
  kept->Present(panel(0.02f));
  auto first = kept->Capture(), below = alone->Capture();
  ASSERT_TRUE(first && below);
  EXPECT_EQ(DifferingPixels(*first, *below), 0) << "the first faint frame shows the level alone";
  EXPECT_EQ(kept->backend().cachedTextures(), levelTextures) << "and makes nothing for the panel";
  direct->Present(panel(0.02f));
  for (float alpha : {0.02f, 0.074f, 0.156f}) {
    SCOPED_TRACE(alpha);
    kept->Present(panel(alpha));
    direct->Present(panel(alpha));
    auto a = kept->Capture(), b = direct->Capture();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(DifferingPixels(*a, *b), 0);
  }
}

// Emoji pictures count in the budget too: a long session through many emoji (every level has its
// own) keeps no more of them than the budget holds.
TEST(DrawBackendTest, EmojiPicturesOfPastFramesAreReleasedPastTheBudget) {
  HeadlessRunner run;
  auto f = Picture();
  const size_t budget = 512 * 1024;
  f->backend().SetTextureBudget(budget);
  DrawList list;
  size_t most = 0;
  for (uint32_t cp = 0x1F400; cp < 0x1F400 + 60; ++cp) {  // rat, then the animals that follow it
    std::string emoji;
    AppendUtf8(emoji, cp);
    DrawCommand picture = At(DrawKind::Emoji, {135, 240}, {80, 80});
    picture.text = emoji;
    DrawCommand inText = At(DrawKind::Text, {135, 400}, {0, 0});
    inText.text = "Count the " + emoji;
    inText.color = Color::Black();
    list.commands = {picture, inText};
    f->Present(list);
    most = std::max(most, f->backend().cachedTextureBytes());
  }
  // One emoji holds about 120 KB: its full-size picture (136 x 128), halved copies, a sized copy.
  EXPECT_LE(f->backend().cachedEmoji(), budget / (100 * 1024) + 1);
  EXPECT_LE(most, budget + 300 * 1024);
}

// Emoji that coming content names (a sprite, a text, a prefab's text) are made ahead, one a drawn
// frame, once the content is read, and kept while it is named: the frame that shows it makes none
// and draws what a backend that made nothing ahead draws.
TEST(DrawBackendTest, EmojiOfComingContentAreMadeAheadAndKeptUntilItComes) {
  HeadlessRunner run;
  testing_support::ScratchContent content;
  content.Write("Soon/Sign", R"({"objects": [{"name": "Sign",
      "components": [{"type": "TextRenderer", "text": "Hip 🎉 hip"}]}]})");
  content.Write("Soon/Level", R"({"objects": [{"name": "Level",
      "components": [{"type": "SpriteRenderer", "sprite": "🐤"}],
      "children": [{"name": "Chick", "components": [{"type": "SpriteRenderer", "sprite": "🐥"}]},
                   {"name": "Sign", "prefab": "Soon/Sign"}]}]})");
  auto f = Picture();
  DrawList waiting;
  waiting.soon = {"Soon/Level"};
  f->Present(waiting);
  EXPECT_EQ(f->backend().cachedEmoji(), 0u) << "nothing is read yet";
  ASSERT_TRUE(Resources::Load("Soon/Level"));
  f->backend().SetSpareBelow(0);  // every frame busy
  for (int i = 0; i < 5; ++i) f->Present(waiting);
  EXPECT_EQ(f->backend().cachedEmoji(), 0u) << "made ahead in a frame without time to spare";
  f->backend().SetSpareBelow(1e9);  // whatever the machine's load, every frame has time
  for (size_t made = 1; made <= 3; ++made) {
    f->Present(waiting);
    EXPECT_EQ(f->backend().cachedEmoji(), made);
  }
  for (int i = 0; i < 700; ++i) f->Present(waiting);  // past the sweep of pictures not drawn
  EXPECT_EQ(f->backend().cachedEmoji(), 3u);

  DrawList shown = waiting;
  DrawCommand chick = At(DrawKind::Emoji, {80, 300}, {90, 85});
  chick.text = "🐤";
  DrawCommand sign = At(DrawKind::Text, {135, 150}, {0, 0});
  sign.text = "Hip 🎉 hip";
  sign.color = Color::Black();
  shown.commands = {chick, sign};
  f->Present(shown);
  EXPECT_EQ(f->backend().cachedEmoji(), 3u) << "the frame made an emoji picture again";
  EXPECT_EQ(DifferingFromFresh(*f, shown), 0);

  DrawList later;  // the content came and went; nothing is named any more
  for (int i = 0; i < 700; ++i) f->Present(later);
  EXPECT_EQ(f->backend().cachedEmoji(), 0u);
}

// The texts of coming content are laid out and rasterised ahead, as the screen and the language are
// when they are made: the frame that then shows the content makes no text, and draws what a backend
// that made nothing ahead draws. A language changed in between lists the texts again in the new one.
TEST(DrawBackendTest, TextsOfComingContentAreMadeAheadAsTheFrameThenDrawsThem) {
  HeadlessRunner run;
  testing_support::ScratchContent content;
  content.Write("Phrases/soon", R"({"languages": ["English", "French"], "phrases": {
      "soon.riddle": ["How many sheep are left in the field?", "Combien de moutons reste-t-il dans le pré ?"],
      "soon.answer": ["Answer", "Réponse"] }})");
  content.Write("Soon/Button", R"({"objects": [{"name": "Button",
      "components": [{"type": "RectTransform", "sizeDelta": [420, 150], "anchoredPosition": [0, -300]}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
        {"type": "Text", "fontSize": 68, "color": "#1060a0", "bold": true},
        {"type": "LocalizedText", "key": "soon.answer"}]}]}]})");
  content.Write("Soon/Level", R"({"objects": [{"name": "Level", "children": [{"name": "Canvas",
      "components": [{"type": "Canvas"},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [
        {"name": "Riddle", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
           "sizeDelta": [900, 300], "anchoredPosition": [0, -250]},
          {"type": "Text", "fontSize": 62, "color": "#3a3a3a", "bold": true},
          {"type": "LocalizedText", "key": "soon.riddle"}]},
        {"name": "Answer", "prefab": "Soon/Button"},
        {"name": "Later", "active": false, "components": [{"type": "RectTransform"},
          {"type": "Text", "text": "Not shown yet"}]}]}]}]})");
  Localization::Reload();
  Localization::SetCurrentLanguage("English");
  auto f = Picture(540, 960);       // a canvas scale of one half
  f->backend().SetSpareBelow(1e9);  // whatever the machine's load, every frame has time
  auto frame = [&] {
    run.Step(1);
    f->Present(RenderModule::Get().drawList());
  };
  auto textsOf = [](const DrawList& list) {
    std::vector<DrawCommand> texts;
    for (const DrawCommand& c : list.commands)
      if (c.kind == DrawKind::Text) texts.push_back(c);
    return texts;
  };
  UiModule::Get();  // made by the first canvas, as the game's scenes have
  RenderModule::Get().DrawSoon({"Soon/Level"});
  ASSERT_TRUE(Resources::Load("Soon/Level"));
  frame();
  Localization::SetCurrentLanguage("French");  // after the English texts were listed and one made
  for (int i = 0; i < 700; ++i) frame();       // past the sweep of pictures not drawn
  const std::vector<DrawCommand> listed = RenderModule::Get().drawList().soonTexts;
  ASSERT_EQ(listed.size(), 2u) << "the riddle and the button's label, not the hidden text";
  EXPECT_EQ(listed[0].text, "Combien de moutons reste-t-il dans le pré ?");
  size_t made = f->backend().cachedTextures();

  auto tpl = Resources::Load("Soon/Level");
  Resources::Instantiate(*tpl);
  frame();
  std::vector<DrawCommand> drawn = textsOf(RenderModule::Get().drawList());
  ASSERT_EQ(drawn.size(), 2u);
  for (size_t i = 0; i < drawn.size(); ++i) {
    DrawCommand placed = drawn[i];
    placed.center = {};
    EXPECT_EQ(placed, listed[i]) << "listed ahead as drawn: " << drawn[i].text;
  }
  EXPECT_EQ(f->backend().cachedTextures(), made) << "the frame that shows the content made a text";
  EXPECT_EQ(DifferingFromFresh(*f, RenderModule::Get().drawList()), 0);
}

// The sprites of coming content get their emoji's copies at the size they are drawn ahead (once the
// pictures are made): the frame that then shows the content makes none, and draws what a backend that
// made nothing ahead draws. Tinted, turned and hidden sprites are left to their frames.
TEST(DrawBackendTest, SpritesOfComingContentAreSizedAheadAsTheFrameThenDrawsThem) {
  HeadlessRunner run;
  testing_support::ScratchContent content;
  content.Write("Soon/Flock", R"({"objects": [{"name": "Flock",
      "components": [{"type": "SpriteRenderer", "sprite": "🐑", "size": 1.3}],
      "children": [
        {"name": "Lamb", "position": [1, -1], "scale": [0.5, 0.5],
         "components": [{"type": "SpriteRenderer", "sprite": "🐑", "flipX": true}]},
        {"name": "Pink", "position": [-1, 1], "components": [{"type": "SpriteRenderer", "sprite": "🐖",
         "color": "#ffc0c0"}]},
        {"name": "Turned", "position": [-1, -1], "rotation": 20,
         "components": [{"type": "SpriteRenderer", "sprite": "🐄"}]},
        {"name": "Later", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "🐐"}]}]}]})");
  run.engine().scenes.CreateEmptyScene("Test");
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  auto f = Picture(540, 960);
  f->backend().SetSpareBelow(1e9);  // whatever the machine's load, every frame has time
  auto frame = [&] {
    run.Step(1);
    f->Present(RenderModule::Get().drawList());
  };
  RenderModule::Get().DrawSoon({"Soon/Flock"});
  ASSERT_TRUE(Resources::Load("Soon/Flock"));
  for (int i = 0; i < 700; ++i) frame();  // past the sweep of pictures not drawn
  const std::vector<DrawCommand> listed = RenderModule::Get().drawList().soonSprites;
  ASSERT_EQ(listed.size(), 3u) << "the flock, the lamb and the tinted pig; not the turned cow nor the goat";
  size_t made = f->backend().cachedTextures();
  EXPECT_EQ(made, 2u) << "the two sheep's copies, not the tinted pig's";

  Resources::Instantiate(*Resources::Load("Soon/Flock"));
  frame();
  std::vector<DrawCommand> drawn;
  for (const DrawCommand& c : RenderModule::Get().drawList().commands)
    if (c.kind == DrawKind::Emoji && c.rotation == 0 && c.color == Color::White()) drawn.push_back(c);
  ASSERT_EQ(drawn.size(), 2u);
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(std::lround(drawn[i].size.x), std::lround(listed[i].size.x)) << i;
    EXPECT_EQ(std::lround(drawn[i].size.y), std::lround(listed[i].size.y)) << i;
  }
  EXPECT_EQ(f->backend().cachedTextures(), made) << "the frame that shows the sheep sized them again";
  EXPECT_EQ(DifferingFromFresh(*f, RenderModule::Get().drawList()), 0);
}

// Texts at many sizes (a best-fit text tries several) share one open font per face: a text drawn
// after others at other sizes, and after a change of face, is the same picture as before them.
TEST(DrawBackendTest, TextsAtManySizesDrawAsEachSizeAlone) {
  HeadlessRunner run;
  auto f = Picture(540, 960);
  DrawCommand label = At(DrawKind::Text, {270, 300}, {0, 0});
  label.text = "How many apples? \xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94";  // with kana: two faces
  label.fontSize = 37;
  label.bold = true;
  label.color = Color::Black();
  DrawList one;
  one.commands = {label};
  f->Present(one);
  auto before = f->Capture();
  ASSERT_TRUE(before);

  DrawList many;
  for (int size = 12; size <= 90; size += 7) {
    DrawCommand other = label;
    other.text = "Fit " + std::to_string(size) + " \xE6\xBC\xA2\xE5\xAD\x97";
    other.fontSize = static_cast<float>(size);
    other.bold = size % 2 == 0;
    other.center = {270, 600};
    many.commands.push_back(other);
  }
  f->backend().SetTextureBudget(1);  // nothing kept but the last frame's: the label is made again
  for (int i = 0; i < 3; ++i) f->Present(many);
  f->Present(one);
  auto after = f->Capture();
  ASSERT_TRUE(after);
  auto same = [](Rgba8 x, Rgba8 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  EXPECT_TRUE(
      std::equal(before->pixels.begin(), before->pixels.end(), after->pixels.begin(), after->pixels.end(), same));

  // A text not measured before, after all those sizes, measures as with freshly opened fonts.
  const std::string fresh = "Which pear is the ripest? \xE3\x81\xAA\xE3\x81\x97";
  TextStyle style;
  style.size = 37;
  style.bold = true;
  TextBlock measured = f->backend().Layout(fresh, style, false, 0);
  auto g = Picture();
  TextBlock alone = g->backend().Layout(fresh, style, false, 0);
  EXPECT_EQ(measured.size.x, alone.size.x);
  EXPECT_EQ(measured.size.y, alone.size.y);
}

// An emoji drawn with the same tint from frame to frame gets a copy with the tint baked in (SDL copies
// tinted pictures slowly), which draws what the tinted picture drew up to rounding, also beside the
// same emoji at the same size in another tint; one whose alpha changes every frame (a fade) is drawn
// from one untinted copy.
TEST(DrawBackendTest, SteadyTintsAreBakedIntoEmojiAndFadesAreNot) {
  HeadlessRunner run;
  auto f = Picture();
  DrawList list;
  list.background = {0.2f, 0.5f, 0.8f, 1};
  DrawCommand sun = At(DrawKind::Emoji, {135, 160}, {90, 90});
  sun.text = "\U0001F31E";
  sun.color = {1, 0.8f, 0.6f, 0.5f};
  DrawCommand blue = sun;
  blue.center.y = 340;
  blue.color = {0.4f, 0.6f, 1, 1};
  list.commands = {sun, blue};
  f->Present(list);
  auto tinted = f->Capture();
  size_t textures = f->backend().cachedTextures();
  for (int i = 0; i < 5; ++i) f->Present(list);
  auto baked = f->Capture();
  ASSERT_TRUE(tinted && baked);
  EXPECT_EQ(f->backend().cachedTextures(), textures + 2) << "a baked copy for each tint, and no other";
  int worst = 0, changed = 0;
  for (size_t i = 0; i < tinted->pixels.size(); ++i) {
    Rgba8 p = tinted->pixels[i], q = baked->pixels[i];
    int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    worst = std::max(worst, d);
    changed += d > 0;
  }
  EXPECT_LE(worst, 2);
  EXPECT_GT(changed, 0) << "the suns are drawn";
  EXPECT_LT(changed, 2 * 90 * 90);

  for (int frame = 0; frame < 30; ++frame) {
    list.commands[0].color.a = 0.1f + 0.03f * static_cast<float>(frame);
    f->Present(list);
  }
  EXPECT_EQ(f->backend().cachedTextures(), textures + 3) << "one untinted copy, none for each step of a fade";
}

// An emoji whose size changes every frame (a zoom, a pop-in) makes no sized copy per frame; once its
// size holds still it gets the exact copy and draws what an emoji drawn at that size from the start
// draws. Upright (mirrored or not), it draws the same pixels all along.
TEST(DrawBackendTest, EmojiGrowingAndThenStillEndWithTheirExactCopy) {
  HeadlessRunner run;
  struct Case {
    const char* what;
    float rotation;
    bool mirrored;
    Color tint;
  };
  const Case cases[] = {
      {"upright", 0, false, Color::White()},
      {"turned", 20, false, Color::White()},
      {"mirrored", 0, true, Color::White()},
      {"tinted", 0, false, {1, 0.7f, 0.5f, 0.6f}},
  };
  auto emoji = [](const Case& c, float size) {
    DrawCommand tree = At(DrawKind::Emoji, {135.3f, 240.6f}, {c.mirrored ? -size : size, size});
    tree.text = "\U0001F333";
    tree.rotation = c.rotation;
    tree.color = c.tint;
    DrawList list;
    list.background = {0.9f, 0.6f, 0.3f, 1};
    list.commands = {tree};
    return list;
  };
  // The picture of an emoji drawn at one size for a few frames on a fresh backend.
  auto still = [&](const Case& c, float size) {
    auto g = Picture();
    for (int i = 0; i < 5; ++i) g->Present(emoji(c, size));
    return g->Capture();
  };
  for (const Case& c : cases) {
    auto f = Picture();
    for (int frame = 0; frame <= 70; ++frame) {
      float size = 20.f + static_cast<float>(frame);
      f->Present(emoji(c, size));
      ASSERT_EQ(f->backend().cachedTextures(), 0u) << c.what << ", frame " << frame;
      if (c.rotation == 0 && c.tint == Color::White() && frame % 35 == 0) {
        auto moving = f->Capture(), exact = still(c, size);
        ASSERT_TRUE(moving && exact);
        EXPECT_EQ(DifferingPixels(*moving, *exact), 0) << c.what << ", frame " << frame;
      }
    }
    for (int i = 0; i < 5; ++i) f->Present(emoji(c, 96));
    EXPECT_EQ(f->backend().cachedTextures(), 1u) << c.what;
    auto held = f->Capture(), exact = still(c, 96);
    ASSERT_TRUE(held && exact);
    EXPECT_EQ(DifferingPixels(*held, *exact), 0) << c.what;
  }
}

// Large translucent fills are copied from tiles of their colour; what shows is the blend the colour
// asks for, up to rounding, over the whole rectangle and nothing outside it or its clip.
TEST(DrawBackendTest, TranslucentFillsBlendOverTheirWholeRectangle) {
  HeadlessRunner run;
  auto f = Picture();
  DrawList list;
  list.background = {0.2f, 0.6f, 1.0f, 1};
  DrawCommand dim = At(DrawKind::Shape, {135, 240}, {270, 480});  // the whole view, as a dimmed screen
  dim.color = {0, 0, 0, 0.6f};
  DrawCommand odd = At(DrawKind::Shape, {100.5f, 150}, {301, 171});  // wider than a tile, partly outside
  odd.color = {1, 0.5f, 0, 0.5f};
  DrawCommand clipped = At(DrawKind::Shape, {135, 400}, {200, 60});
  clipped.color = {1, 1, 1, 0.25f};
  clipped.clipped = true;
  clipped.clip = {35, 370, 100, 60};  // the left half only
  list.commands = {dim, odd, clipped};
  f->Present(list);
  auto img = f->Capture();
  ASSERT_TRUE(img);
  auto blend = [](float over, float under, float a) { return over * 255 * a + under * (1 - a); };
  struct Case {
    const char* where;
    int x, y;  // picture pixels, y down
    float r, g, b;
  };
  float dimR = blend(0, 0.2f * 255, 0.6f), dimG = blend(0, 0.6f * 255, 0.6f), dimB = blend(0, 255, 0.6f);
  const Case cases[] = {
      {"dimmed only", 260, 10, dimR, dimG, dimB},
      {"dimmed only, near the far corner", 268, 478, dimR, dimG, dimB},
      {"orange over the dim", 10, 480 - 150, blend(1, dimR, 0.5f), blend(0.5f, dimG, 0.5f), blend(0, dimB, 0.5f)},
      {"orange, last column of the first tile", 205, 250, blend(1, dimR, 0.5f), blend(0.5f, dimG, 0.5f),
       blend(0, dimB, 0.5f)},
      {"orange, first column of the next tile", 206, 250, blend(1, dimR, 0.5f), blend(0.5f, dimG, 0.5f),
       blend(0, dimB, 0.5f)},
      {"orange ends where it should", 252, 250, dimR, dimG, dimB},
      {"white inside the clip", 60, 480 - 400, blend(1, dimR, 0.25f), blend(1, dimG, 0.25f),
       blend(1, dimB, 0.25f)},
      {"white cut by the clip", 200, 480 - 400, dimR, dimG, dimB},
  };
  for (const Case& c : cases) {
    Rgba8 p = img->at(c.x, c.y);
    EXPECT_NEAR(p.r, c.r, 2.5) << c.where;
    EXPECT_NEAR(p.g, c.g, 2.5) << c.where;
    EXPECT_NEAR(p.b, c.b, 2.5) << c.where;
  }
}

// The box around what differs from the background by more than a faint edge.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Ink InkOf(const PixelImage& img, Rgba8 background) {
  Ink ink;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Rgba8 p = img.at(x, y);
      if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) < 120)
        continue;
      ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y)};
    }
  return ink;
}

// A text that grows with its panel is drawn from its layout at its own size while it grows, so it
// makes no raster per size; the frame it stops in, it is exact again (at its own size, and where a
// pressed button holds it smaller). While growing it stands where the exact text would.
TEST(DrawBackendTest, AGrowingTextIsDrawnFromOneRasterAndEndsExact) {
  HeadlessRunner run;
  auto text = [](float scale) {
    DrawCommand c = At(DrawKind::Text, {135, 240}, Vec2{220, 120} * scale);
    c.text = "The lost spot had fallen onto the clover.";
    c.fontSize = 30 * scale;
    c.wrap = true;
    c.color = {0.1f, 0.1f, 0.3f, 1};
    c.textScale = scale;
    return c;
  };
  auto picture = [&](SdlFrontend& f, float scale) {
    DrawList list;
    list.background = Color::White();
    list.commands = {text(scale)};
    f.Present(list);
    return f.Capture();
  };
  for (float end : {1.f, 0.94f}) {
    SCOPED_TRACE(end);
    auto growing = Picture(), exact = Picture(), own = Picture();
    picture(*own, 1);
    size_t perSize = own->backend().cachedTextures();
    // Still: a text that comes in scaled is drawn from its own size's raster in its first frame.
    picture(*exact, end);
    auto once = picture(*exact, end);
    for (int i = 0; i <= 10; ++i) {
      float scale = 0.6f + (end - 0.6f) * static_cast<float>(i) / 10;
      auto frame = picture(*growing, scale);
      if (i == 5) {
        auto fresh = Picture();
        auto want = picture(*fresh, scale);
        Ink a = InkOf(*frame, {255, 255, 255, 255}), b = InkOf(*want, {255, 255, 255, 255});
        EXPECT_NEAR(a.x0, b.x0, 3);
        EXPECT_NEAR(a.x1, b.x1, 3);
        EXPECT_NEAR(a.y0, b.y0, 3);
        EXPECT_NEAR(a.y1, b.y1, 3);
      }
    }
    // Its own size and the size it ends at; not one per frame.
    EXPECT_LE(growing->backend().cachedTextures(), 2 * perSize);
    auto last = picture(*growing, end);
    ASSERT_TRUE(last && once);
    EXPECT_EQ(DifferingPixels(*last, *once), 0) << "still again, it is exact";
  }
}

// Large translucent fills are blended straight into a headless picture's pixels; what comes out must be
// what SDL's copy of a fill tile gives, to the bit: over a picture of many colours and alphas (emoji
// edges leave alpha below 255), at the alphas its blitter treats apart (128) and the ends, in odd
// widths, clipped, partly outside and inside a letterboxed view.
TEST(DrawBackendTest, DirectFillsBlendAsSdlsTileCopiesDo) {
  HeadlessRunner run;
  DrawList list = Bands();
  DrawCommand emoji = At(DrawKind::Emoji, {90, 300}, {120, 120});
  emoji.text = "\U0001F34E";
  DrawCommand words = At(DrawKind::Text, {150, 150}, {240, 80});
  words.text = "Fills over words";
  words.color = {0.9f, 0.1f, 0.2f, 1};
  list.commands.insert(list.commands.end(), {emoji, words});
  const struct {
    float alpha;
    Vec2 center, size;
    bool clipped;
  } fills[] = {
      {0.6f, {135, 240}, {270, 480}, false},        // a whole-view dim
      {128 / 255.f, {100, 200}, {151, 97}, false},  // the blitter's alpha 128
      {1 / 255.f, {140, 260}, {203, 77}, false},   {254 / 255.f, {60, 350}, {117, 61}, false},
      {0.33f, {250, 30}, {150, 100}, false},  // partly outside
      {0.45f, {135, 400}, {201, 59}, true},   // cut by a clip
  };
  Color colours[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0.5f, 0, 1}, {0.2f, 0.9f, 0.4f, 1}};
  int n = 0;
  for (const auto& f : fills) {
    DrawCommand c = At(DrawKind::Shape, f.center, f.size);
    c.color = colours[n++ % 4];
    c.color.a = f.alpha;
    c.clipped = f.clipped;
    c.clip = {f.center.x - 50, f.center.y - 40, 99, 80};
    list.commands.push_back(c);
  }
  for (bool letterbox : {false, true}) {
    SCOPED_TRACE(letterbox ? "letterboxed" : "the whole picture");
    BothWays drawn = DrawBothWays(list, letterbox);
    ASSERT_TRUE(drawn.picture[0] && drawn.picture[1]);
    EXPECT_EQ(DifferingPixels(*drawn.picture[0], *drawn.picture[1]), 0);
    EXPECT_LT(drawn.textures[1], drawn.textures[0]) << "the direct fills took no fill tiles";
  }
}

// Upright rounded boxes are drawn as rectangles along their edges and inside and a picture for each
// corner. Against the shape's exact coverage (8 × 8 samples per pixel, the fill blended over what is
// below, the outline over that), only the soft edges may differ, and by little.
TEST(DrawBackendTest, RoundedBoxesDrawTheirExactCoverage) {
  HeadlessRunner run;
  auto f = Picture();
  struct Case {
    const char* what;
    Vec2 center, size;
    float radius, outline;
    Color fill, line;
    bool filled;
  };
  const Color green{0.2f, 0.7f, 0.3f, 1}, dark{0.1f, 0.1f, 0.2f, 1};
  const Case cases[] = {
      {"button with an outline", {135, 240}, {200, 120}, 40, 6, green, dark, true},
      {"fading panel", {135, 240}, {240, 300}, 56, 8, {1, 1, 1, 0.45f}, {0.3f, 0.3f, 0.3f, 0.45f}, true},
      {"outline only", {135, 240}, {160, 90}, 20, 4, green, {0.8f, 0.2f, 0.2f, 0.8f}, false},
      {"pill, off the pixel grid", {135.3f, 240.7f}, {180.4f, 61.2f}, 30.6f, 0, green, dark, true},
      {"circle: the corners meet", {135, 240}, {41, 41}, 20.5f, 3, {0.9f, 0.6f, 0.1f, 0.7f}, dark, true},
      {"thin outline, no fill", {135.5f, 240}, {150, 100}, 12, 1.5f, {1, 1, 1, 0}, dark, true},
  };
  // Inside a rounded rectangle given by its edges (picture pixels, y down).
  auto inside = [](float x, float y, float l, float t, float r, float b, float radius) {
    radius = std::max(radius, 0.f);
    float cx = std::clamp(x, l + radius, r - radius), cy = std::clamp(y, t + radius, b - radius);
    return x >= l && x <= r && y >= t && y <= b && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
  for (const Case& k : cases) {
    DrawList list;
    list.background = {0.95f, 0.9f, 0.8f, 1};
    DrawCommand stripe = At(DrawKind::Shape, {135, 240}, {270, 40});
    stripe.color = {0.1f, 0.3f, 0.9f, 1};
    list.commands = {stripe};
    f->Present(list);
    auto under = f->Capture();
    DrawCommand box = Box(k.center, k.size, k.radius, k.outline, k.fill, k.line);
    box.filled = k.filled;
    list.commands.push_back(box);
    f->Present(list);
    auto drawn = f->Capture();
    ASSERT_TRUE(under && drawn);
    float l = k.center.x - k.size.x / 2, r = k.center.x + k.size.x / 2;
    float t = 480 - (k.center.y + k.size.y / 2), b = 480 - (k.center.y - k.size.y / 2);
    float hw = k.outline / 2;
    int worst = 0, off = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 270; ++x) {
        int fill = 0, line = 0;
        for (int sy = 0; sy < 8; ++sy)
          for (int sx = 0; sx < 8; ++sx) {
            float px = x + (sx + 0.5f) / 8, py = y + (sy + 0.5f) / 8;
            fill += k.filled && inside(px, py, l, t, r, b, k.radius);
            line += k.outline > 0 && inside(px, py, l - hw, t - hw, r + hw, b + hw, k.radius + hw) &&
                    !inside(px, py, l + hw, t + hw, r - hw, b - hw, k.radius - hw);
          }
        float af = k.fill.a * fill / 64.f, ao = k.line.a * line / 64.f;
        Rgba8 u = under->at(x, y), d = drawn->at(x, y);
        auto expect = [&](uint8_t below, float cf, float co) {
          float v = below * (1 - af) + cf * 255 * af;
          return v * (1 - ao) + co * 255 * ao;
        };
        int e = static_cast<int>(std::max({std::abs(d.r - expect(u.r, k.fill.r, k.line.r)),
                                           std::abs(d.g - expect(u.g, k.fill.g, k.line.g)),
                                           std::abs(d.b - expect(u.b, k.fill.b, k.line.b))}));
        worst = std::max(worst, e);
        off += e > 3;
      }
    EXPECT_LE(worst, 24) << k.what;
    EXPECT_LE(off, 400) << k.what;
  }
}

// Shapes' triangles are drawn straight into the picture's pixels where the backend can reach them;
// what comes out must be what SDL's own triangles give, to the bit. Long slanted soft edges, nearly
// flat triangles, thin lines, pieces past the view's edges and clipped ones, over a picture of many
// colours and alphas, in a plain and a letterboxed view: a pixel lost or drawn twice on an edge two
// triangles share, a rounding or a blend off by one, all show.
TEST(DrawBackendTest, TrianglesDrawnIntoThePixelsAreSdlsOwn) {
  HeadlessRunner run;
  DrawList list = Bands();
  DrawCommand emoji = At(DrawKind::Emoji, {90, 300}, {120, 120});
  emoji.text = "\U0001F34E";
  list.commands.push_back(emoji);
  auto polygon = [&](Vec2 center, std::vector<Vec2> points, Color color, float rotation = 0) {
    DrawCommand c = At(DrawKind::Shape, center, {0, 0});
    c.shape = ShapeKind::Polygon;
    c.points = std::move(points);
    c.color = color;
    c.rotation = rotation;
    list.commands.push_back(c);
    return &list.commands.back();
  };
  const Color red{0.9f, 0.15f, 0.1f, 1}, half{0.1f, 0.35f, 0.95f, 0.5f}, faint{1, 0.95f, 0.1f, 0.03f};
  // A lane narrowing upwards, as a bowling lane in perspective: four long slanted soft edges.
  polygon({135, 250}, {{-120.3f, -215.6f}, {121.7f, -214.2f}, {40.4f, 200.3f}, {-41.2f, 201.1f}}, half);
  // Long slivers slanted both ways, and one nearly flat.
  polygon({100, 240}, {{-80.2f, -200.7f}, {-74.6f, -199.3f}, {70.1f, 210.9f}}, red);
  polygon({170, 240}, {{80.5f, -190.2f}, {86.1f, -190.9f}, {-60.3f, 205.4f}}, faint);
  polygon({135, 120}, {{-130.6f, 0.2f}, {131.3f, 3.9f}, {0.4f, 1.7f}}, half);
  // A tilted beam with an outline and a translucent one, as a balance's.
  DrawCommand beam = Box({135, 330}, {230, 16}, 6, 2, red, {0.1f, 0.1f, 0.2f, 1});
  beam.rotation = -12;
  DrawCommand glass = Box({140, 180}, {200, 30}, 10, 0, half, {});
  glass.rotation = 17.5f;
  DrawCommand ring = At(DrawKind::Shape, {60, 400}, {90, 60});
  ring.shape = ShapeKind::Ellipse;
  ring.color = faint;
  ring.outlineWidth = 3;
  ring.outlineColor = half;
  DrawCommand strings = At(DrawKind::Shape, {135, 240}, {0, 0});
  strings.shape = ShapeKind::Line;
  strings.points = {{-100.2f, 180.6f}, {-20.7f, -60.1f}, {95.3f, 170.2f}};
  strings.outlineWidth = 2;
  strings.color = {0.2f, 0.1f, 0.05f, 0.8f};
  DrawCommand hair = strings;
  hair.points = {{-130, -230}, {128.6f, -100.3f}};
  hair.outlineWidth = 0.7f;  // thinner than the soft edge
  list.commands.insert(list.commands.end(), {beam, glass, ring, strings, hair});
  // Past the view's edges, one corner so far out that its triangles are left to SDL; an upright
  // rectangle from its top left corner, whose two triangles SDL fills as a rectangle (its edges
  // rounded otherwise than a triangle's); one cut by a clip.
  polygon({20, 20}, {{-80.4f, -60.2f}, {90.8f, -5.5f}, {10.2f, 120.9f}}, half);
  polygon({250, 470}, {{-30, -20}, {40000, 25000}, {-10, 40}}, red);
  polygon({200, 60.2f}, {{-29.85f, 20.1f}, {-29.85f, -20.1f}, {29.85f, -20.1f}, {29.85f, 20.1f}}, red);
  DrawCommand* cut = polygon({135, 420}, {{-100.7f, -30.3f}, {110.2f, 10.8f}, {-60.1f, 50.6f}}, faint, 4);
  cut->clipped = true;
  cut->clip = {60, 400, 91, 35};
  for (bool letterbox : {false, true}) {
    SCOPED_TRACE(letterbox ? "letterboxed" : "the whole picture");
    BothWays drawn = DrawBothWays(list, letterbox);
    ASSERT_TRUE(drawn.picture[0] && drawn.picture[1]);
    EXPECT_EQ(DifferingPixels(*drawn.picture[0], *drawn.picture[1]), 0);
    EXPECT_EQ(drawn.triangles[0], 0u);
    EXPECT_GT(drawn.triangles[1], 100u);
  }
}

// Pictures copied at their own size (still emoji, texts, a box's corners) are blended straight into
// the picture's pixels where the backend can reach them, as SDL's blitter blends them: over a picture
// of many colours and alphas, partly outside the view and cut by a clip, in a plain and a letterboxed
// view, 0 differing pixels against SDL's own copies.
TEST(DrawBackendTest, PicturesCopiedIntoThePixelsAreSdlsOwn) {
  HeadlessRunner run;
  DrawList list = Bands();
  DrawCommand glass = At(DrawKind::Shape, {135, 240}, {200, 300});
  glass.color = {1, 1, 1, 0.4f};  // leaves alpha below 255 under what follows
  list.commands.push_back(glass);
  auto emoji = [&](Vec2 center, float size, float rotation = 0) {
    DrawCommand e = At(DrawKind::Emoji, center, {size, size});
    e.text = "\U0001F34E";
    e.rotation = rotation;
    list.commands.push_back(e);
  };
  emoji({90, 300}, 87);
  emoji({250, 460}, 64);  // partly outside
  emoji({-10, 30}, 50.5f, 12);
  DrawCommand words = At(DrawKind::Text, {150, 150}, {240, 80});
  words.text = "Copies over words";
  words.color = {0.9f, 0.1f, 0.2f, 1};
  DrawCommand cut = words;
  cut.center = {120, 40};
  cut.clipped = true;
  cut.clip = {60, 20, 71, 33};
  list.commands.insert(list.commands.end(), {words, cut});
  list.commands.push_back(Box({160, 380}, {150, 90}, 30, 4, {0.2f, 0.7f, 0.3f, 1}, {0.1f, 0.1f, 0.2f, 1}));
  list.commands.push_back(Box({70, 200}, {100, 60}, 20, 0, {0.9f, 0.6f, 0.1f, 0.7f}, {}));
  for (bool letterbox : {false, true}) {
    SCOPED_TRACE(letterbox ? "letterboxed" : "the whole picture");
    BothWays drawn = DrawBothWays(list, letterbox, 5);  // still long enough for sized copies
    ASSERT_TRUE(drawn.picture[0] && drawn.picture[1]);
    EXPECT_EQ(DifferingPixels(*drawn.picture[0], *drawn.picture[1]), 0);
    EXPECT_EQ(drawn.copies[0], 0u);
    EXPECT_GT(drawn.copies[1], 20u);
  }
}

}  // namespace
