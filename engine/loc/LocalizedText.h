#pragma once
// Shows a phrase in the current language: writes it into the TextTarget (UI text, world text) on
// its own object when enabled and again on every language change while enabled.
//
// Content: { "type": "LocalizedText", "key": "menu.play" }, with "args": ["7"] for a phrase with
// {0}, {1}, ... Code that fills the arguments at run time calls SetArgs.
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class TextTarget;

class LocalizedText : public Component {
 public:
  std::string key;
  std::vector<std::string> args;

  void SetKey(const std::string& k);
  void SetArgs(std::vector<std::string> a);
  // Writes the phrase now.
  void Refresh();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
  bool warnedNoTarget_ = false;
};

}  // namespace engine
