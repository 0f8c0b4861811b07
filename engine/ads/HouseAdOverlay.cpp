/*
 * Shows the banner and the rewarded video as draw commands, and turns presses on the video into a
 * finished or an early-closed viewing. One module claims touches and tests them against the close
 * button, the other draws; both read the same video object and the same static geometry, so what
 * is drawn and what can be pressed stay together. Neither keeps state of its own: each frame is
 * worked out afresh from the video, the settings and the clock.
 */
#include "engine/ads/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/ads/MobileAds.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace engine::ads {

namespace {
float Scale() { return static_cast<float>(Screen().width) / 1080.f; }
}  // namespace

// Measured in from the right and top edges, as y grows upwards: 1080 × 1920 gives (970, 1810).
Vec2 HouseAdOverlay::CloseButtonCenter() {
  return {static_cast<float>(Screen().width) - 110 * Scale(), static_cast<float>(Screen().height) - 110 * Scale()};
}
float HouseAdOverlay::CloseButtonRadius() { return 70 * Scale(); }

// Centred across and resting on the bottom edge: at 1080 wide, x is (1080 - 960) / 2 = 60.
Rect HouseAdOverlay::BannerRect() {
  float w = 960 * Scale(), h = 150 * Scale();
  return {(static_cast<float>(Screen().width) - w) / 2, 0, w, h};
}

// Without a module list nothing is installed, and a later call is needed to add the modules.
void InstallHouseAdOverlay() {
  ModuleList* modules = FindModules();
  if (!modules) return;
  modules->GetOrAdd<HouseAdInput>();
  modules->GetOrAdd<HouseAdOverlay>();
}

// Each finger is claimed before its phase is looked at, so drags and fingers already down are
// taken as well as new presses. The half-way test must agree with `played` in CollectDraws, or the
// button would be visible but dead, or live but unseen. If two fingers hit the button in one
// frame, the second finds the video no longer showing and has no effect, so no reward slips
// through.
void HouseAdInput::PreUpdate() {
  auto& video = RewardBasedVideoAd::Instance();
  if (!video.showing()) return;
  for (auto& t : Input().touches) {
    Input().ClaimFinger(t.fingerId);
    if (t.phase != TouchPhase::Began) continue;
    // The press area is 30% wider than the drawn circle: 91 pixels against 70 at 1080 wide.
    if (math::Distance(t.position, HouseAdOverlay::CloseButtonCenter()) >
        HouseAdOverlay::CloseButtonRadius() * 1.3f)
      continue;
    // The button is there only from half-way on (see the drawing).
    if (video.secondsLeft() > std::max(Settings().videoSeconds, 0.1f) / 2) continue;
    // Watching to the end pays; closing early does not.
    if (video.secondsLeft() <= 0)
      video.FinishWatching();
    else
      video.CloseVideo();
  }
}

// Commands are added back to front: the banner first, then the video's full-screen background over
// it, and the close button last.
void HouseAdOverlay::CollectDraws(DrawList& list) {
  float s = Scale();
  float W = static_cast<float>(Screen().width), H = static_cast<float>(Screen().height);
  BannerView* banner = BannerView::Current();
  if (banner && banner->loaded() && banner->visible()) {
    Rect r = BannerRect();
    DrawCommand bg;
    bg.kind = DrawKind::Shape;
    bg.shape = ShapeKind::RoundedRect;
    bg.center = r.Center();
    bg.size = {r.w, r.h};
    bg.cornerRadius = 24 * s;
    bg.color = {0.18f, 0.24f, 0.42f, 1};
    list.commands.push_back(bg);
    const char* icons[] = {"🧩", "🧠", "💡", "⭐"};
    for (int i = 0; i < 4; ++i) {
      DrawCommand e;
      e.kind = DrawKind::Emoji;
      e.text = icons[i];
      // Puts the icons at 0.15, 0.383, 0.616 and 0.849 of the banner's width, nearly even margins
      // at both ends.
      e.center = {r.x + r.w * (0.15f + 0.233f * static_cast<float>(i)), r.y + r.h / 2};
      e.size = {100 * s, 100 * s};
      list.commands.push_back(e);
    }
  }

  auto& video = RewardBasedVideoAd::Instance();
  if (!video.showing()) return;
  float left = video.secondsLeft();
  // The floor keeps the division below finite when the video length is set to 0; `left` is then 0
  // and `played` is 1, so the close button is solid at once.
  float length = std::max(Settings().videoSeconds, 0.1f);
  float played = std::clamp(1 - left / length, 0.f, 1.f);
  // Drives the motion only; progress and the countdown come from the video's own clock.
  float t = Time().unscaledTime;
  auto shape = [&](ShapeKind kind, Vec2 center, Vec2 size, Color color, float radius = 0) {
    DrawCommand c;
    c.kind = DrawKind::Shape;
    c.shape = kind;
    c.center = center;
    c.size = size;
    c.color = color;
    c.cornerRadius = radius;
    list.commands.push_back(c);
  };
  auto emoji = [&](const char* e, Vec2 center, float size, float rotation = 0) {
    DrawCommand c;
    c.kind = DrawKind::Emoji;
    c.text = e;
    c.center = center;
    c.size = {size, size};
    c.rotation = rotation;
    list.commands.push_back(c);
  };
  auto text = [&](std::string words, Vec2 center, Vec2 box, float size, Color color) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = std::move(words);
    c.center = center;
    c.size = box;
    c.fontSize = size;
    c.minFontSize = size * 0.6f;
    c.bold = true;
    c.color = color;
    list.commands.push_back(c);
  };

  // A short trailer of a made-up puzzle app: a sky that slowly changes, pieces flying in to a brain
  // that pulses, its name, and the progress of the video along the bottom.
  float hue = 0.5f + 0.5f * std::sin(t * 0.7f);
  shape(ShapeKind::Rect, {W / 2, H / 2}, {W, H}, {0.16f + 0.1f * hue, 0.2f, 0.45f - 0.1f * hue, 1});
  shape(ShapeKind::Ellipse, {W / 2, H * 0.52f}, {900 * s, 900 * s}, {1, 1, 1, 0.08f + 0.04f * hue});
  // Swings between 0.94 and 1.06, so the brain is 376 to 424 units wide.
  float pulse = 1 + 0.06f * std::sin(t * 5);
  emoji("🧠", {W / 2, H * 0.52f}, 400 * s * pulse);
  const char* pieces[] = {"🧩", "💡", "⭐", "🧩"};
  for (int i = 0; i < 4; ++i) {
    // Each piece circles in towards the brain and starts again.
    float phase = std::fmod(t * 0.45f + static_cast<float>(i) * 0.25f, 1.f);
    // The pieces start a quarter turn apart (1.57 radians), and each sweeps a further 2.5 radians,
    // about 143 degrees, in its cycle of roughly 2.2 seconds.
    float angle = static_cast<float>(i) * 1.57f + phase * 2.5f;
    // Shrinks from 440 units to 110 as phase goes from 0 to 1; the glow's radius is 450.
    float r = (1 - phase) * 330 * s + 110 * s;  // inside the glow, clear of the title
    emoji(pieces[i], {W / 2 + std::cos(angle) * r, H * 0.52f + std::sin(angle) * r},
          150 * s * (0.6f + 0.4f * (1 - phase)), phase * 360);
  }
  for (int i = 0; i < 5; ++i) {
    float twinkle = 0.5f + 0.5f * std::sin(t * 4 + static_cast<float>(i) * 1.3f);
    emoji("✨", {W * (0.12f + 0.19f * static_cast<float>(i)), H * (0.2f + 0.05f * static_cast<float>(i % 2))},
          (50 + 40 * twinkle) * s);
  }
  text("Puzzle Pop", {W / 2, H * 0.8f}, {W - 160 * s, 180 * s}, 130 * s, Color::White());
  text("★★★★★", {W / 2, H * 0.8f - 130 * s}, {W - 160 * s, 80 * s}, 60 * s, {1, 0.8f, 0.3f, 1});

  // "Ad" in the corner, and the seconds left beside it.
  shape(ShapeKind::RoundedRect, {90 * s, H - 80 * s}, {110 * s, 64 * s}, {1, 0.8f, 0.2f, 1}, 14 * s);
  text("Ad", {90 * s, H - 80 * s}, {100 * s, 60 * s}, 40 * s, {0.1f, 0.1f, 0.2f, 1});
  if (left > 0) {
    // Rounded up so that 0:01 stays until the end: 14.2 seconds left reads 0:15, and 75 reads
    // 1:15.
    int seconds = static_cast<int>(std::ceil(left));
    text(fmt::format("{}:{:02}", seconds / 60, seconds % 60), {230 * s, H - 80 * s}, {150 * s, 60 * s}, 44 * s,
         Color::White());
  }

  // The progress bar along the bottom.
  float barY = 40 * s, barH = 14 * s;
  shape(ShapeKind::Rect, {W / 2, barY}, {W, barH}, {1, 1, 1, 0.25f});
  // A shape is placed by its centre, so half the filled width keeps the left end at 0: a quarter
  // played at 1080 wide is centred at 135 and spans 0 to 270.
  shape(ShapeKind::Rect, {W * played / 2, barY}, {W * played, barH}, {1, 0.8f, 0.2f, 1});

  // The close button appears once the video may be skipped (half-way; closed before the end it pays
  // nothing), and turns solid when watching it has earned the reward.
  if (played < 0.5f) return;
  DrawCommand close;
  close.kind = DrawKind::Shape;
  close.shape = ShapeKind::Ellipse;
  close.center = CloseButtonCenter();
  close.size = {CloseButtonRadius() * 2, CloseButtonRadius() * 2};
  close.color = {1, 1, 1, left > 0 ? 0.45f : 0.95f};
  list.commands.push_back(close);
  float arm = CloseButtonRadius() * 0.42f;
  // Flipping the sign of y gives the two diagonals of the cross; the points are offsets from the
  // stroke's centre.
  for (float dir : {1.f, -1.f}) {
    DrawCommand stroke;
    stroke.kind = DrawKind::Shape;
    stroke.shape = ShapeKind::Line;
    stroke.center = CloseButtonCenter();
    stroke.points = {{-arm, -arm * dir}, {arm, arm * dir}};
    stroke.outlineWidth = 14 * s;
    stroke.color = {0.08f, 0.1f, 0.2f, 1};
    list.commands.push_back(stroke);
  }
}

}  // namespace engine::ads
