#pragma once
// ChangeKey: everything a part of the picture was built from (a canvas's layout and graphics, the
// world's renderers), written as a list of words in a fixed order, so that a later frame can tell
// whether anything it reads has changed without building that part again.
//
// Each frame the current values are written afresh between Begin and End, each compared in place
// with the word written there the time before and written over it where it differs. Floats are
// compared by their bits and texts by their bytes, so "unchanged" means building that part again
// would give exactly the same result.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

static_assert(sizeof(float) == 4 && sizeof(Vec2) == 8 && sizeof(Vec3) == 12 && sizeof(Color) == 16,
              "keyed as their floats");

class ChangeKey {
 public:
  void Begin() {
    at_ = 0;
    same_ = recorded_;
    unknown_ = false;
  }
  // Whether anything differs from what was written the time before (always after Invalidate, and
  // the first time).
  bool End() {
    bool changed = !same_ || unknown_ || at_ != words_.size();
    words_.resize(at_);
    recorded_ = true;
    return changed;
  }
  // Whether everything written since Begin is as it was the time before. Once it is false End will
  // read as changed, so a pass that only asks whether anything changed may stop writing.
  bool same() const { return same_ && !unknown_; }
  // The next End reads as changed.
  void Invalidate() { recorded_ = false; }
  // A value that cannot be compared: End reads as changed (a drawable type that does not say what it
  // reads is built every frame).
  void AddUnknown() { unknown_ = true; }

  void Add(float v) { Put(&v, 1); }
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
  void Add(T v) {
    auto u = static_cast<uint64_t>(v);
    uint32_t w[2] = {static_cast<uint32_t>(u), static_cast<uint32_t>(u >> 32)};
    Put(w, sizeof(T) > 4 ? 2 : 1);
  }
  void Add(const void* p) { Add(reinterpret_cast<uintptr_t>(p)); }
  // Their floats in order.
  void Add(Vec2 v) { Put(&v, 2); }
  void Add(Vec3 v) { Put(&v, 3); }
  void Add(Color c) { Put(&c, 4); }
  // A plain struct of 4-byte values without padding (floats, 32-bit integers), as its words in one go.
  template <class T>
  void AddPlain(const T& v) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    Put(&v, sizeof(T) / 4);
  }
  // The length, then the bytes four to a word, the last one padded with zeros.
  void Add(std::string_view s) {
    Add(s.size());
    AddBytes(s);
  }
  // The bytes alone, for a text whose length is already in the key.
  void AddBytes(std::string_view s) {
    size_t full = s.size() / 4;
    if (full) Put(s.data(), full);
    if (size_t rest = s.size() - full * 4) {
      uint32_t last = 0;
      std::memcpy(&last, s.data() + full * 4, rest);
      Put(&last, 1);
    }
  }
  // n words as they are.
  void AddWords(const uint32_t* w, size_t n) { Put(w, n); }
  // AddPlain(v), then AddBytes of each text, compared in one go where they are short.
  template <class T>
  void AddPlainAndBytes(const T& v, std::string_view a, std::string_view b = {}) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    constexpr size_t kRoom = 64, kPlain = sizeof(T) / 4;
    size_t wa = (a.size() + 3) / 4, wb = (b.size() + 3) / 4;
    if (kPlain + wa + wb > kRoom) {
      AddPlain(v), AddBytes(a), AddBytes(b);
      return;
    }
    uint32_t w[kRoom];
    std::memcpy(w, &v, sizeof(T));
    if (wa) w[kPlain + wa - 1] = 0;
    if (!a.empty()) std::memcpy(w + kPlain, a.data(), a.size());
    if (wb) w[kPlain + wa + wb - 1] = 0;
    if (!b.empty()) std::memcpy(w + kPlain + wa, b.data(), b.size());
    Put(w, kPlain + wa + wb);
  }
  void Add(const std::vector<Vec2>& points) {
    Add(points.size());
    for (Vec2 p : points) Add(p);
  }

 private:
  // n words (a value's bytes as they are in memory), compared with the words recorded in their place
  // and written over them where they differ.
  void Put(const void* v, size_t n) {
    if (at_ + n <= words_.size()) {
      uint32_t* old = words_.data() + at_;
      if (std::memcmp(old, v, n * sizeof(uint32_t)) != 0) {
        std::memcpy(old, v, n * sizeof(uint32_t));
        same_ = false;
      }
      at_ += n;
    } else {
      Append(v, n);
    }
  }
  // Past the end of what was recorded.
  [[gnu::noinline]] void Append(const void* v, size_t n) {
    words_.resize(at_ + n);
    std::memcpy(words_.data() + at_, v, n * sizeof(uint32_t));
    at_ += n;
    same_ = false;
  }

  std::vector<uint32_t> words_;  // as recorded, written over in place as the next pass differs
  size_t at_ = 0;                // the next word
  bool same_ = false;            // every word since Begin equals the recorded one
  bool recorded_ = false;
  bool unknown_ = false;
};

}  // namespace engine
