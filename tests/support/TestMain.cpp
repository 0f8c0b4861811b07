/*
 * Runs the linked tests once the game's component types are registered with the engine.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/object/ComponentRegistry.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::ComponentRegistry::AddTypeList(&game::RegisterGameTypes);
  return RUN_ALL_TESTS();
}
