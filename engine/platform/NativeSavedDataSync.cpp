/*
 * Nothing needs copying here, so the folder counts as ready immediately.
 */
#include "engine/platform/SavedDataSync.h"

namespace engine {

void MountSavedData(const std::filesystem::path&) {}
bool SavedDataReady() { return true; }
void SavedDataChanged() {}

}  // namespace engine
