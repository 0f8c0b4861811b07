/*
 * Writes a test's JSON content below a scratch directory, at the resource path plus ".json".
 */
#include "ui/UiFixture.h"

#include <fstream>

namespace ui_test {

void ScratchContent::Write(const std::string& resourcePath, const std::string& json) const {
  auto path = dir_ / (resourcePath + ".json");
  // An output stream does not create missing folders.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << json;
}

}  // namespace ui_test
