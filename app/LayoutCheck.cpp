/*
 * Runs the game offscreen once per view and language, shows its scenes and level content, and
 * prints each text that does not fit. RunLayoutCheck calls CheckLanguage for each pair; that
 * starts the game afresh, walks it from the loading scene to the end content and hands the placed
 * objects to a Checker. The Checker unhides them, lays them out, lets each text draw into a
 * throwaway list and passes the commands to LayoutProblems, which measures them. One Report
 * gathers the counts over the runs, and the exit code comes from it.
 */
#include "app/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <thread>

#include "app/Autoplay.h"
#include "app/AutoplaySolution.h"
#include "app/GameStart.h"
#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/SdlFrontend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "monetization/HintPanel.h"
#include "persistence/DeviceLanguage.h"
#include "settings/LocalizationHelper.h"
#include "ui/CongratsPanel.h"

namespace game {

namespace {

using engine::DrawCommand;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Where the text's ink lies (pixels, lower-left corner), as the backend places it in its box.
Rect InkRect(const DrawCommand& c, Vec2 ink) {
  // A size may be negative, so only its extent counts. y grows upwards. With a box 200 wide
  // centred at x 300 and ink 120 wide, the left edge is 200 when left-aligned, 280 when
  // right-aligned and 240 when centred. Ink larger than its box sticks out on the side away from
  // the alignment, or on both sides when centred.
  Vec2 box{std::abs(c.size.x), std::abs(c.size.y)};
  float left = c.halign == engine::HAlign::Left    ? c.center.x - box.x / 2
               : c.halign == engine::HAlign::Right ? c.center.x + box.x / 2 - ink.x
                                                   : c.center.x - ink.x / 2;
  float top = c.valign == engine::VAlign::Top      ? c.center.y + box.y / 2
              : c.valign == engine::VAlign::Bottom ? c.center.y - box.y / 2 + ink.y
                                                   : c.center.y + ink.y / 2;
  return {left, top - ink.y, ink.x, ink.y};
}

// The rectangles must reach more than one pixel into each other on both axes, so rounding at a
// shared edge does not count. If a ends at x 100, a b that starts at 99 is still clear, and one
// that starts at 98 overlaps.
bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kSlack = 1;
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
         b.y + kSlack < a.y + a.h;
}

// Where the emoji pictures among the object's siblings are drawn, in pixels.
std::vector<Rect> PicturesBeside(GameObject* obj) {
  // Only direct siblings count, so a root object has none. A sibling must be active and have an
  // enabled image with a sprite. Its bounds come from the UI module's node, so the layout must be
  // up to date before this is called.
  std::vector<Rect> out;
  GameObject* parent = obj->parentObject();
  if (!parent) return out;
  for (auto& sibling : parent->children()) {
    if (sibling.get() == obj || !sibling->activeInHierarchy()) continue;
    auto* image = sibling->GetComponent<engine::Image>();
    const engine::UiNode* node = engine::UiModule::Get().Find(sibling.get());
    if (image && image->enabled() && !image->sprite.empty() && node) out.push_back(node->ScreenBounds());
  }
  return out;
}

bool Inside(const Rect& r, const Rect& outer) {
  constexpr float kSlack = 1;
  return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.x + r.w <= outer.x + outer.w + kSlack &&
         r.y + r.h <= outer.y + outer.h + kSlack;
}

// The first characters of a text, for the report.
std::string Excerpt(const std::string& text) {
  // Counts characters, not bytes: DecodeUtf8 moves i past a whole character and its bytes are
  // copied together, so none is split. The dots are added only if text remains, so a text of
  // exactly 40 characters gets none.
  constexpr size_t kChars = 40;
  std::string out;
  size_t i = 0, chars = 0;
  while (i < text.size() && chars < kChars) {
    size_t start = i;
    uint32_t cp = engine::DecodeUtf8(text, i);
    if (cp == '\n')
      out += ' ';
    else
      out.append(text, start, i - start);
    ++chars;
  }
  return i < text.size() ? out + "..." : out;
}

// The level a level, hint or congratulations file belongs to (0: a scene or the end content).
int LevelOfFile(const std::string& file) {
  // Reads the digits at the end of the name: "LevelPrefabs/level12" gives 12.
  // "LevelPrefabs/levelEnd" and the scene names end in a letter, so nothing follows the last
  // non-digit and the result is 0.
  size_t digits = file.find_last_not_of("0123456789");
  return digits + 1 < file.size() ? std::stoi(file.substr(digits + 1)) : 0;
}

// Prints problems as they come and keeps the totals. The unshipped ones are counted in both
// numbers, so the difference is what fails the check. Scenes and the end content are level 0 and
// therefore never count as unshipped.
struct Report {
  int shippedLevels = 0;  // TotalLevel as the content ships it; levels above it are still being built
  int problems = 0;
  int unshipped = 0;  // problems in levels above shippedLevels
  void Add(const std::string& file, const std::string& path, const std::string& where, const std::string& text,
           const std::vector<std::string>& what) {
    for (const std::string& w : what) {
      std::printf("%s: %s [%s]: %s (\"%s\")\n", file.c_str(), path.c_str(), where.c_str(), w.c_str(),
                  Excerpt(text).c_str());
      ++problems;
      if (LevelOfFile(file) > shippedLevels) ++unshipped;
    }
  }
};

// The root's own name is left out, as the file name already stands for it: Title in Panel under
// the root gives "Panel/Title". For the root itself the path would be empty, so its name is used.
std::string PathOf(const GameObject* obj, const GameObject* root) {
  std::string path;
  for (const GameObject* o = obj; o && o != root; o = o->parentObject())
    path = path.empty() ? o->name : o->name + "/" + path;
  return path.empty() ? obj->name : path;
}

// Shows everything under obj for the check: hidden objects, panels collapsed to nothing, faded groups.
void ShowAll(GameObject* obj) {
  // The changes are not undone: the objects stay shown for the rest of the run. A scale with one
  // zero axis is set to 1 on both.
  if (!obj->activeSelf()) obj->SetActive(true);
  engine::Vec2& s = obj->transform().localScale;
  if (s.x == 0 || s.y == 0) s = {1, 1};
  for (auto* g : obj->GetComponents<engine::CanvasGroup>()) g->alpha = 1;
  for (auto& ch : obj->children()) ShowAll(ch.get());
}

// One placement of content: the objects under `root` (the file's instance), checked as drawn now.
struct Target {
  std::string file;
  GameObject* root = nullptr;
};

class Checker {
 public:
  Checker(Report& report, std::string where, bool reference)
      : report_(report), where_(std::move(where)), reference_(reference) {}

  // Checks every text under the targets' roots; a text under a nested target counts for that one.
  void Check(const std::vector<Target>& targets) {
    // The order matters: showing objects changes what takes part in the layout, and the walk reads
    // the nodes that the layout has placed. Every target is shown before the one layout, because
    // targets can lie inside each other.
    for (const Target& t : targets) ShowAll(t.root);
    engine::UiModule::Get().Layout();
    for (const Target& t : targets) Walk(t, t.root, targets);
  }

 private:
  void Walk(const Target& t, GameObject* obj, const std::vector<Target>& targets) {
    for (const Target& other : targets)
      if (&other != &t && obj == other.root) return;  // checked as its own file
    for (auto* text : obj->GetComponents<engine::Text>()) {
      const engine::UiNode* node = engine::UiModule::Get().Find(obj);
      if (!node || !text->enabled()) continue;
      engine::DrawList list;
      // A text that is faded by its own colour is made opaque too, as ShowAll only resets the
      // canvas groups.
      text->color.a = std::max(text->color.a, 1.f);
      text->Draw(list, *node);
      std::vector<Rect> besides = PicturesBeside(obj);
      for (auto& c : list.commands) {
        const Rect* clip = node->clipped ? &node->clip : nullptr;
        report_.Add(t.file, PathOf(obj, t.root), where_, c.text, Problems(c, clip, besides));
      }
    }
    for (auto* text : obj->GetComponents<engine::TextRenderer>()) {
      if (!text->enabled()) continue;
      engine::DrawList list;
      // Texts in the world have no UI node; the main camera's view puts them in pixels. They are
      // checked against the screen alone, with no scroll view and no neighbouring pictures.
      text->Draw(list, engine::Camera::MainView());
      for (auto& c : list.commands)
        report_.Add(t.file, PathOf(obj, t.root), where_, c.text, Problems(c, nullptr, {}));
    }
    for (auto& ch : obj->children()) Walk(t, ch.get(), targets);
  }

  // The scale is 1 at a height of 1920 and about 0.47 at 900. The filter below finds the size
  // message by the word "readable", so the wording in LayoutProblems has to keep it.
  std::vector<std::string> Problems(const DrawCommand& c, const Rect* clip, const std::vector<Rect>& besides) {
    Vec2 screen{static_cast<float>(engine::Screen().width), static_cast<float>(engine::Screen().height)};
    std::vector<std::string> p = LayoutProblems(c, screen, clip, screen.y / 1920.f, besides);
    // The readable size is the same in both views: it is told once, at the reference.
    if (!reference_)
      std::erase_if(p, [](const std::string& s) { return s.find("readable") != std::string::npos; });
    return p;
  }

  Report& report_;
  std::string where_;
  bool reference_;
};

// Steps the game until the condition holds, for at most 30 seconds of real time. The short sleep
// leaves time for work on other threads, which game frames alone would outrun. A condition that
// already holds costs no frame.
bool WaitFor(engine::HeadlessRunner& run, const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    run.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The pointers are copied, so a loop over them keeps its list even if showing objects changes the
// scene's roots. The scene still owns the objects.
std::vector<GameObject*> Roots(engine::Scene& scene) {
  std::vector<GameObject*> out;
  for (auto& r : scene.roots()) out.push_back(r.get());
  return out;
}

// A level above the total stands for the end content: with a total of 105, level 12 gives
// "level12" and level 106 gives "levelEnd".
std::string LevelFile(const char* folder, const char* stem, int level, int total) {
  return fmt::format("{}/{}{}", folder, stem, level > total ? std::string("End") : std::to_string(level));
}

// One language in one view: the loading scene, the main menu, the game scene and every level.
bool CheckLanguage(Report& report, Vec2 view, const std::string& where, bool reference,
                   const std::string& language, const std::vector<int>& levels) {
  engine::HeadlessRunner run;
  engine::FrontendOptions fo;
  fo.offscreen = true;
  fo.width = static_cast<int>(view.x);
  fo.height = static_cast<int>(view.y);
  std::string err;
  auto frontend = engine::SdlFrontend::Create(fo, err);  // the fonts that draw measure the texts
  if (!frontend) {
    std::printf("check-layout: %s\n", err.c_str());
    return false;
  }
  Checker check(report, language + ", " + where, reference);
  auto& scenes = run.engine().scenes;
  // The records are erased first, so no run inherits the language or progress of the one before.
  GameStart::Begin({true, language, 0});
  run.Step(2);
  // The loading scene is checked only if it is still the active one after two frames; otherwise
  // the run goes on to the menu without it.
  if (scenes.GetActiveScene()->name == "Loading")
    for (GameObject* r : Roots(*scenes.GetActiveScene())) check.Check({{"Scenes/Loading", r}});
  if (!WaitFor(run, [&] { return scenes.GetActiveScene()->name == "MainMenuScene"; })) {
    std::printf("check-layout: the main menu did not open\n");
    return false;
  }
  run.Step(30);
  for (GameObject* r : Roots(*scenes.GetActiveScene())) check.Check({{"Scenes/MainMenuScene", r}});
  // Objects that outlive scene changes are in a scene of their own, and are reported under the
  // main menu.
  for (GameObject* r : Roots(scenes.dontDestroyScene())) check.Check({{"Scenes/MainMenuScene", r}});
  if (levels.empty()) return true;

  GameMaster* gm = GameMaster::Instance.get();
  auto* lm = engine::FindObjectOfType<LevelManager>();
  if (!gm || !lm) {
    std::printf("check-layout: the main menu has no game master or level manager\n");
    return false;
  }
  // The shipped total must be read before the next line raises it to the highest template. With
  // 100 shipped and templates up to 105, the total becomes 105, so levels 101 to 105 open as
  // levels and 106 is the end content. This takes the list to be in ascending order.
  report.shippedLevels = lm->TotalLevel;
  lm->TotalLevel = std::max(lm->TotalLevel, levels.back());
  gm->HandleSelectLevelFromMenu(levels.front());
  if (!WaitFor(run, [&] { return autoplay::PlacedLevel() && scenes.GetActiveScene()->name == "GameScene"; })) {
    std::printf("check-layout: the game scene did not open\n");
    return false;
  }
  std::vector<int> order = levels;
  order.push_back(lm->TotalLevel + 1);  // the end content
  bool sceneChecked = false;
  for (int level : order) {
    lm = engine::FindObjectOfType<LevelManager>();
    // The menu choice has already placed the first level. The others are swapped inside the open
    // game scene: the old objects go, the index is set, and then the content for that index is
    // placed.
    if (level != levels.front()) {
      lm->DestroyCurrentLevelObjects();
      lm->CurrentLevelIndex = level;
      lm->SprawnLevelGameObjects();
    }
    run.Step(2);  // the old content is gone, the new content's scripts start
    std::vector<Target> targets;
    if (GameObject* placed = lm->currLevelObj.get())
      targets.push_back({LevelFile("LevelPrefabs", "level", level, lm->TotalLevel), placed});
    if (HintPanel* hp = engine::FindObjectOfType<HintPanel>(); hp && hp->hintObject.get())
      targets.push_back({LevelFile("HintPrefabs", "hint", level, lm->TotalLevel), hp->hintObject.get()});
    if (CongratsPanel* cp = engine::FindObjectOfType<CongratsPanel>(); cp && cp->congratsObj.get())
      targets.push_back({LevelFile("CongratsPrefabs", "congrats", level, lm->TotalLevel), cp->congratsObj.get()});
    // The placed content is already in the list, so roots that are targets themselves are not
    // added twice, and Walk stops at those nested in a scene root.
    if (!sceneChecked) {
      // The scene's own texts once, the placed content as its own files.
      for (GameObject* r : Roots(*scenes.GetActiveScene()))
        if (!std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.root == r; }))
          targets.push_back({"Scenes/GameScene", r});
      sceneChecked = true;
    }
    check.Check(targets);
  }
  return true;
}

}  // namespace

std::vector<std::string> LayoutProblems(const DrawCommand& c, Vec2 screen, const Rect* clip, float referenceScale,
                                        const std::vector<Rect>& besides) {
  std::vector<std::string> out;
  if (c.text.empty()) return out;
  // A side of zero sets no limit: the text then does not wrap by width, and that side cannot
  // overflow. Half a pixel is allowed for rounding.
  Vec2 box{std::abs(c.size.x), std::abs(c.size.y)};
  engine::TextStyle base;
  base.size = c.fontSize;
  base.bold = c.bold;
  auto fitted =
      engine::TextMeasure::Get().Fit(c.text, base, c.rich, box, c.wrap && box.x > 0, c.minFontSize, c.markupScale);
  const engine::TextBlock& b = fitted.block;
  if ((box.x > 0 && b.size.x > box.x + 0.5f) || (box.y > 0 && b.size.y > box.y + 0.5f))
    out.push_back(fmt::format("overflows its box: {:.0f} x {:.0f} px of text in {:.0f} x {:.0f} px", b.size.x,
                              b.size.y, box.x, box.y));
  if (b.brokeWord) out.push_back("breaks inside a word");
  Rect ink = InkRect(c, b.size);
  if (clip) {
    // A scroll view's content scrolls up and down into view: only its sides cut.
    Rect across{clip->x, ink.y, clip->w, ink.h};
    if (!Inside(ink, across)) out.push_back("is cut by the edge of its scroll view");
  } else if (!Inside(ink, Rect{0, 0, screen.x, screen.y})) {
    out.push_back("is cut by the edge of the screen");
  }
  // The letters, without the line spacing above and below them.
  float leading =
      std::max(0.f, (b.size.y / static_cast<float>(std::max<size_t>(b.lines.size(), 1)) - fitted.size) / 2);
  // Half of each line's extra height is taken off the top and the bottom. A block 120 px high with
  // two lines at size 50 has 60 px per line, so (60 - 50) / 2 = 5 px go at each end.
  Rect letters{ink.x, ink.y + leading, ink.w, std::max(0.f, ink.h - 2 * leading)};
  if (std::any_of(besides.begin(), besides.end(), [&](const Rect& r) { return Overlap(letters, r); }))
    out.push_back("runs into a picture beside it");
  // Turns the fitted size into reference pixels: 14 px in a view 900 high is 14 / 0.469, about
  // 29.9, which passes the bound of 29.5.
  float px = fitted.size / referenceScale;
  if (px < kMinReadableTextPx - 0.5f)
    out.push_back(fmt::format("is drawn at {:.0f} px, under the readable {:.0f} px", px, kMinReadableTextPx));
  return out;
}

int RunLayoutCheck() {
  // Every run of the game below says the same things: each line once. No request leaves the machine.
  engine::log::SetMinLevel(engine::log::Level::Error);
  // The sink below refers to this local set, so it has to be taken out again before the function
  // returns.
  std::set<std::string> said;
  engine::log::SetSink([&said](engine::log::Level level, const std::string& line) {
    if (level == engine::log::Level::Error && said.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
  });
  engine::Http::SetOffline(true);
  struct View {
    Vec2 size;
    const char* name;
  };
  // The reference, and the 9:16 view a short wide window (1600 × 900) leaves.
  const View views[] = {{{1080, 1920}, "1080x1920"}, {{506, 900}, "1600x900 window"}};
  std::vector<int> levels = autoplay::ListLevelTemplates();
  Report report;
  bool ok = true;
  int checked = 0;
  for (const View& v : views) {
    for (DeviceLanguage code : LocalizationHelper::kDropdownLanguages) {
      std::string language(DeviceLanguageName(code));
      // The call stands before the && so that it runs even when an earlier language has failed;
      // the other way round, the first failure would skip the rest.
      ok = CheckLanguage(report, v.size, v.name, &v == &views[0], language, levels) && ok;
      ++checked;
    }
  }
  engine::log::SetSink(nullptr);
  std::printf("checked the layout of the scenes and %zu levels in %d languages and views: %d problem%s",
              levels.size(), checked, report.problems, report.problems == 1 ? "" : "s");
  if (report.unshipped)
    std::printf(", %d of them in levels above TotalLevel %d (still being built; they count once shipped)",
                report.unshipped, report.shippedLevels);
  std::printf("\n");
  // Success needs each run to get through to its end, and each problem found to be in an unshipped
  // level.
  return ok && report.problems == report.unshipped ? 0 : 1;
}

}  // namespace game
