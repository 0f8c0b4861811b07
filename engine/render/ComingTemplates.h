#pragma once
// Walks the templates a draw list names as coming, one a frame, for what is worked out from them ahead
// (their texts, their sprites' pictures): it starts again whenever the names or the inputs that
// decide the result (the screen, the language) change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"

namespace engine {

class ComingTemplates {
 public:
  // The next named template that is read and not walked yet, or null. `inputs`: a hash of what the
  // result depends on besides the template. The call that finds the names or `inputs` changed sets `restart` and returns null: the frame that names new content is most
  // often the one that placed the content named before (a level change, the busiest of frames), and
  // a scene's walk takes a few tenths of a millisecond.
  std::shared_ptr<const Template> Next(const std::vector<std::string>& paths, uint64_t inputs, bool& restart) {
    restart = paths != paths_ || inputs != inputs_;
    if (restart) {
      paths_ = paths;
      inputs_ = inputs;
      walked_.assign(paths.size(), false);
      return nullptr;
    }
    for (size_t i = 0; i < paths_.size(); ++i) {
      if (walked_[i]) continue;
      if (auto tpl = Resources::Cached(paths_[i])) {
        walked_[i] = true;
        return tpl;
      }
    }
    return nullptr;
  }

 private:
  std::vector<std::string> paths_;
  uint64_t inputs_ = 0;
  std::vector<bool> walked_;  // a template still being read is not
};

}  // namespace engine
