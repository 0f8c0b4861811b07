#include "engine/ads/HouseAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/ads/MobileAds.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine::ads {

namespace {
float Scale() { return static_cast<float>(Screen.width) / 1080.f; }
}  // namespace

Vec2 HouseAdOverlay::CloseButtonCenter() {
  return {static_cast<float>(Screen.width) - 110 * Scale(), static_cast<float>(Screen.height) - 110 * Scale()};
}
float HouseAdOverlay::CloseButtonRadius() { return 70 * Scale(); }

Rect HouseAdOverlay::BannerRect() {
  float w = 960 * Scale(), h = 150 * Scale();
  return {(static_cast<float>(Screen.width) - w) / 2, 0, w, h};
}

void InstallHouseAdOverlay() {
  if (!Engine::Exists()) return;
  Engine::Get().GetOrAddModule<HouseAdInput>();
  Engine::Get().GetOrAddModule<HouseAdOverlay>();
}

void HouseAdInput::PreUpdate() {
  auto& video = RewardBasedVideoAd::Instance();
  if (!video.showing()) return;
  for (auto& t : Input.touches) {
    Input.ClaimFinger(t.fingerId);
    if (t.phase != TouchPhase::Began) continue;
    if (math::Distance(t.position, HouseAdOverlay::CloseButtonCenter()) > HouseAdOverlay::CloseButtonRadius() * 1.3f)
      continue;
    // Watching to the end pays; closing early does not.
    if (video.secondsLeft() <= 0) video.FinishWatching();
    else video.CloseVideo();
  }
}

void HouseAdOverlay::CollectDraws(DrawList& list) {
  float s = Scale();
  float W = static_cast<float>(Screen.width), H = static_cast<float>(Screen.height);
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
      e.center = {r.x + r.w * (0.15f + 0.233f * static_cast<float>(i)), r.y + r.h / 2};
      e.size = {100 * s, 100 * s};
      list.commands.push_back(e);
    }
  }

  auto& video = RewardBasedVideoAd::Instance();
  if (!video.showing()) return;
  DrawCommand shade;
  shade.kind = DrawKind::Shape;
  shade.center = {W / 2, H / 2};
  shade.size = {W, H};
  shade.color = {0.08f, 0.1f, 0.2f, 1};
  list.commands.push_back(shade);

  // A slowly bobbing picture stands for the video.
  float bob = std::sin(Time.unscaledTime * 3) * 30 * s;
  const char* pictures[] = {"🧠", "🧩", "💡"};
  for (int i = 0; i < 3; ++i) {
    DrawCommand e;
    e.kind = DrawKind::Emoji;
    e.text = pictures[i];
    float size = (i == 0 ? 380 : 220) * s;
    e.center = {W / 2 + static_cast<float>(i == 0 ? 0 : (i == 1 ? -300 : 300)) * s,
                H * 0.55f + (i == 0 ? bob : -bob)};
    e.size = {size, size};
    list.commands.push_back(e);
  }

  // Countdown ring with the seconds left, then a check mark once the reward is earned.
  float left = video.secondsLeft();
  if (left > 0) {
    DrawCommand ring;
    ring.kind = DrawKind::Shape;
    ring.shape = ShapeKind::Ellipse;
    ring.center = {W / 2, H * 0.28f};
    ring.size = {220 * s, 220 * s};
    ring.color = {0.95f, 0.6f, 0.2f, 1};
    list.commands.push_back(ring);
    DrawCommand count;
    count.kind = DrawKind::Text;
    count.text = std::to_string(static_cast<int>(std::ceil(left)));
    count.center = ring.center;
    count.size = {200 * s, 200 * s};
    count.fontSize = 120 * s;
    count.bold = true;
    count.color = Color::White();
    list.commands.push_back(count);
  } else {
    DrawCommand done;
    done.kind = DrawKind::Emoji;
    done.text = "✅";
    done.center = {W / 2, H * 0.28f};
    done.size = {220 * s, 220 * s};
    list.commands.push_back(done);
  }

  // The close button: a disc with a cross of two strokes (no font needed), faint until it pays.
  DrawCommand close;
  close.kind = DrawKind::Shape;
  close.shape = ShapeKind::Ellipse;
  close.center = CloseButtonCenter();
  close.size = {CloseButtonRadius() * 2, CloseButtonRadius() * 2};
  close.color = {1, 1, 1, left > 0 ? 0.35f : 0.95f};
  list.commands.push_back(close);
  float arm = CloseButtonRadius() * 0.42f;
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
