#pragma once
// Points the content root at a fresh temporary folder for the life of the object; a test writes
// content files of its own there.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "support/TempDir.h"

namespace testing_support {

class ScratchContent {
 public:
  ScratchContent() : previous_(engine::Resources::contentRoot()) { engine::Resources::SetContentRoot(dir_.path); }
  ~ScratchContent() { engine::Resources::SetContentRoot(previous_); }
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // Writes the file of a resource path ("Scenes/Menu" is Scenes/Menu.json under the root).
  void Write(const std::string& resourcePath, const std::string& json) const {
    auto path = dir_.path / (resourcePath + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << json;
  }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace testing_support
