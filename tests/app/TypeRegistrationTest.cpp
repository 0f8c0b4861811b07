// The lists of content types (engine/EngineTypes.cpp and each game folder's <Folder>Types.cpp) name
// every type the sources describe with MF_REGISTER or MF_REGISTER_ENUM: a type left out of them
// would be unknown to every content file that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/content/Registry.h"

namespace {

namespace fs = std::filesystem;

struct Described {
  std::string name;
  bool isEnum;
  std::string where;
};

// Every MF_REGISTER(T) and MF_REGISTER_ENUM(E, ...) in the sources of the engine and the game.
std::vector<Described> DescribedTypes() {
  static const std::regex kRegister(R"(^\s*MF_REGISTER(_ENUM)?\((\w+))");
  std::vector<Described> found;
  for (const char* top :
       {"engine", "persistence", "core", "feedback", "monetization", "settings", "ui", "levels", "app"}) {
    for (auto& entry : fs::recursive_directory_iterator(fs::path(MF_SOURCE_DIR) / top)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (std::regex_search(line, m, kRegister))
          found.push_back({m[2], m[1].matched,
                           fs::relative(entry.path(), MF_SOURCE_DIR).string() + ":" + std::to_string(number)});
      }
    }
  }
  return found;
}

TEST(TypeRegistrationTest, TheListsRegisterEveryDescribedType) {
  engine::ComponentRegistry registry;
  game::RegisterGameTypes(registry);
  std::vector<Described> described = DescribedTypes();
  ASSERT_GT(described.size(), 100u);  // the scan found the sources
  for (const Described& d : described) {
    bool registered = d.isEnum ? registry.HasEnum(d.name) : registry.Find(d.name) != nullptr;
    EXPECT_TRUE(registered) << d.name << " (" << d.where << ") is described but missing from its folder's "
                            << "list of types";
  }
}

TEST(TypeRegistrationTest, RegisteringAgainChangesNothing) {
  engine::ComponentRegistry registry;
  game::RegisterGameTypes(registry);
  const engine::TypeEntry* button = registry.Find("Button");
  ASSERT_NE(button, nullptr);
  size_t fields = button->fields.size(), ops = button->ops.size(), types = registry.names().size();
  game::RegisterGameTypes(registry);
  EXPECT_EQ(registry.Find("Button"), button);
  EXPECT_EQ(button->fields.size(), fields);
  EXPECT_EQ(button->ops.size(), ops);
  EXPECT_EQ(registry.names().size(), types);
}

}  // namespace
