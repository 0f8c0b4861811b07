#pragma once
// A component that shows a text (UI text, world text); the localized-text component writes the
// current language's phrase into the TextTarget on its object.
#include <string>

namespace engine {

class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual const std::string& GetText() const = 0;
};

}  // namespace engine
