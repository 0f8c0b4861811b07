#pragma once
// Saved data whose folder is only a copy of the host's own store. In a browser the preference folder
// is a mount of the page's IndexedDB: read in before the game opens anything in it, written back
// after each save and when the page is hidden. On the desktop the folder is the store itself, and
// all of this does nothing.
#include <filesystem>

namespace engine {

// Mounts the host's store at the folder and starts reading it in.
void MountSavedData(const std::filesystem::path& folder);
// Whether the folder holds what was saved before (read in, or nothing to read); open nothing in it
// until then.
bool SavedDataReady();
// A save was made in the folder: write it back (the game opens its preference store with this as
// the store's onWritten).
void SavedDataChanged();

}  // namespace engine
