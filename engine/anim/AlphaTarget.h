#pragma once
// Something whose opacity a fade tween can drive: world renderers and UI graphics or groups.
namespace engine {

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;  // 0 … 1
};

}  // namespace engine
