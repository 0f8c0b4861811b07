// The window's choice of renderer: OpenGL only where a GPU draws it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sdl/SdlFrontend.h"

using namespace engine;

TEST(FrontendTest, OpenGlOnlyWhereAGpuDrawsTheWindowAndNoSoftwareAskedFor) {
  const std::set<std::string> kXvfb = {"GLX", "MIT-SHM", "Present", "RANDR", "RENDER", "XInputExtension"};
  struct Case {
    const char* alwaysSoftware;
    std::set<std::string> devices;
    bool onX;
    std::set<std::string> xExtensions;
    bool noGpu;
  };
  const Case cases[] = {
      {nullptr, {}, false, {}, true},  // a virtual display, a container
      {nullptr, {"/dev/dri/renderD128"}, false, {}, false},
      {nullptr, {"/dev/dri/card0"}, false, {}, false},
      {nullptr, {"/dev/nvidia0"}, false, {}, false},
      {nullptr, {"/dev/dxg"}, false, {}, false},
      {"1", {"/dev/dri/renderD128"}, false, {}, true},
      {"true", {"/dev/dri/renderD128"}, false, {}, true},
      {"0", {"/dev/dri/renderD128"}, false, {}, false},
      {"false", {"/dev/dri/renderD128"}, false, {}, false},
      {"", {"/dev/dri/renderD128"}, false, {}, false},
      // The window's X server: a virtual framebuffer on a machine with a GPU, and real ones.
      {nullptr, {"/dev/dri/renderD128"}, true, kXvfb, true},
      {nullptr, {"/dev/dri/renderD128"}, true, {"DRI3", "DRI2", "GLX", "Present"}, false},
      {nullptr, {"/dev/dri/card0"}, true, {"DRI2", "GLX"}, false},
      {nullptr, {"/dev/nvidia0"}, true, {"NV-GLX", "GLX"}, false},
      {nullptr, {}, true, {"DRI3", "GLX"}, true},  // a remote server's GPU draws nothing here
  };
  for (const Case& c : cases) {
    auto exists = [&](const char* path) { return c.devices.count(path) > 0; };
    std::function<bool(const char*)> x;
    if (c.onX) x = [&](const char* name) { return c.xExtensions.count(name) > 0; };
    EXPECT_EQ(NoGpu(c.alwaysSoftware, exists, x), c.noGpu)
        << (c.alwaysSoftware ? c.alwaysSoftware : "(unset)") << " "
        << (c.devices.empty() ? "" : *c.devices.begin())
        << (c.onX ? " on X with " + std::to_string(c.xExtensions.size()) + " extensions" : "");
  }
}

TEST(FrontendTest, AnAskedForSoftwareDriverDrawsIntoTheWindowsOwnPixels) {
  struct Case {
    const char* driver;
    bool noGpu;
    bool software;
  };
  const Case cases[] = {
      {nullptr, true, true},     {nullptr, false, false}, {"software", false, true},
      {"SOFTWARE", false, true}, {"opengl", true, false}, {"opengles2", false, false},
  };
  for (const Case& c : cases) {
    bool asked = false;
    auto noGpu = [&] {
      asked = true;
      return c.noGpu;
    };
    EXPECT_EQ(DrawWindowInSoftware(c.driver, noGpu), c.software) << (c.driver ? c.driver : "(unset)");
    // An explicit driver decides alone: the GPU probe opens files and asks the X server.
    EXPECT_EQ(asked, c.driver == nullptr) << (c.driver ? c.driver : "(unset)");
  }
}

TEST(FrontendTest, ADriverThatShowsNothingIsNoDisplayUnlessAskedFor) {
  // SDL falls back to its offscreen or dummy driver, silently, when it cannot reach the display: a
  // window opened on one of them is never seen.
  struct Case {
    const char* driver;
    bool chosen;
    bool showsWindows;
  };
  const Case cases[] = {
      {"x11", false, true},        {"wayland", false, true}, {"KMSDRM", false, true},
      {"offscreen", false, false}, {"dummy", false, false},  {"offscreen", true, true},
      {"dummy", true, true},       {"", false, false},       {"", true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShowsWindows(c.driver, c.chosen), c.showsWindows) << c.driver << (c.chosen ? " chosen" : "");
}
