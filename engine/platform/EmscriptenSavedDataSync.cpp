#include <emscripten/emscripten.h>

#include "engine/platform/SavedDataSync.h"

// The state lives on the page (Module.mfSavedData), since the browser's callbacks come there. A
// write-back while one is under way is queued behind it, several into one; nothing is written back
// before the folder has been read in, which would replace the stored copy with an empty one.
EM_JS(void, mf_mount_saved_data, (const char* folder), {
  var dir = UTF8ToString(folder);
  var state = {ready : false, busy : false, again : false};
  Module.mfSavedData = state;
  Module.mfWriteBackSavedData = function() {
    if (!state.ready) return;
    if (state.busy) {
      state.again = true;
      return;
    }
    state.busy = true;
    FS.syncfs(
        false, function(err) {
          if (err) console.warn("saved data: cannot write to IndexedDB: " + err);
          state.busy = false;
          if (state.again) {
            state.again = false;
            Module.mfWriteBackSavedData();
          }
        });
  };
  try {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    console.warn("saved data: IndexedDB cannot be mounted at " + dir + ", this run saves in memory only: " + e);
    state.ready = true;
    return;
  }
  FS.syncfs(
      true, function(err) {
        if (err) console.warn("saved data: cannot read IndexedDB, this run saves in memory only: " + err);
        state.ready = true;
      });
  document.addEventListener(
      "visibilitychange", function() {
        if (document.visibilityState == "hidden") Module.mfWriteBackSavedData();
      });
  window.addEventListener(
      "pagehide", function() { Module.mfWriteBackSavedData(); });
});

EM_JS(int, mf_saved_data_ready, (), { return (!Module.mfSavedData || Module.mfSavedData.ready) ? 1 : 0; });

EM_JS(void, mf_write_back_saved_data, (), {
  if (Module.mfWriteBackSavedData) Module.mfWriteBackSavedData();
});

namespace engine {

void MountSavedData(const std::filesystem::path& folder) { mf_mount_saved_data(folder.string().c_str()); }
bool SavedDataReady() { return mf_saved_data_ready() != 0; }
void SavedDataChanged() { mf_write_back_saved_data(); }

}  // namespace engine
