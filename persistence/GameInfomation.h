#pragma once
// What the build is. The values are fixed by the build, so the stored record has no fields.
namespace game {

struct GameInfomation {
  static constexpr const char* game_name = "Mindfold 2";
  static constexpr const char* version_name = "V1.0";
  static constexpr int version_code = 1;

  template <class V>
  void VisitFields(V&&) {}
  static constexpr const char* kRecordName = "GameInfomation";
};

}  // namespace game
