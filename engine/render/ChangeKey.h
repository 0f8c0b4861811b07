#pragma once
// ChangeKey: everything a part of the picture was built from (a canvas's layout and graphics, the
// world's renderers), written as a list of words in a fixed order, so that a later frame can tell
// whether anything it reads has changed without building that part again.
//
// Each frame the current values are written afresh between Begin and End; End compares them with
// the ones written the time before. Floats are compared by their bits and texts by their bytes, so
// "unchanged" means building that part again would give exactly the same result.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class ChangeKey {
 public:
  void Begin() {
    next_.clear();
    unknown_ = false;
  }
  // Whether anything differs from what was written the time before (always after Invalidate, and
  // the first time).
  bool End() {
    bool changed = !recorded_ || unknown_ || next_ != words_;
    words_.swap(next_);
    recorded_ = true;
    return changed;
  }
  // The next End reads as changed.
  void Invalidate() { recorded_ = false; }
  // A value that cannot be compared: End reads as changed (a drawable type that does not say what it
  // reads is built every frame).
  void AddUnknown() { unknown_ = true; }

  void Add(float v) {
    uint32_t w;
    std::memcpy(&w, &v, sizeof w);
    Word(w);
  }
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
  void Add(T v) {
    auto u = static_cast<uint64_t>(v);
    Word(static_cast<uint32_t>(u));
    if constexpr (sizeof(T) > 4) Word(static_cast<uint32_t>(u >> 32));
  }
  void Add(const void* p) { Add(reinterpret_cast<uintptr_t>(p)); }
  void Add(Vec2 v) { Add(v.x), Add(v.y); }
  void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
  void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
  // The length, then the bytes four to a word, the last one padded with zeros.
  void Add(std::string_view s) {
    Add(s.size());
    size_t at = next_.size();
    next_.resize(at + (s.size() + 3) / 4);
    if (!s.empty()) std::memcpy(next_.data() + at, s.data(), s.size());
  }
  void Add(const std::vector<Vec2>& points) {
    Add(points.size());
    for (Vec2 p : points) Add(p);
  }

 private:
  void Word(uint32_t w) { next_.push_back(w); }

  std::vector<uint32_t> words_, next_;
  bool recorded_ = false;
  bool unknown_ = false;
};

}  // namespace engine
