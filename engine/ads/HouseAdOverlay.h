#pragma once
// How the house-ads network shows itself in the window: the banner at the bottom of the game view
// (320 × 50 density-independent points, 960 × 150 pixels of the 1080 × 1920 reference) and, while a
// rewarded video plays, a full-screen house ad: a short animated trailer of a made-up app with its
// name, the seconds left, a progress bar, and a close button from half-way on (closing before the end
// pays nothing). While the video is up it takes every press. Drawn with pictures, numbers and a
// brand name only, so it needs no translation.
#include "engine/object/EngineModule.h"
#include "engine/render/DrawList.h"

namespace engine::ads {

// Takes presses before the UI (order -200).
class HouseAdInput : public EngineModule {
 public:
  int order() const override { return -200; }
  void PreUpdate() override;
};

// Draws above everything else (order 200).
class HouseAdOverlay : public EngineModule, public DrawSource {
 public:
  int order() const override { return 200; }
  void CollectDraws(DrawList& list) override;

  // The close button's centre and radius in game-view pixels.
  static Vec2 CloseButtonCenter();
  static float CloseButtonRadius();
  // The banner's rectangle in game-view pixels.
  static Rect BannerRect();
};

// Adds both modules to the running engine (once).
void InstallHouseAdOverlay();

}  // namespace engine::ads
