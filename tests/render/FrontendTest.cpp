// The window's choice of renderer: OpenGL only where a GPU draws it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sdl/SdlFrontend.h"

using namespace engine;

TEST(FrontendTest, OpenGlOnlyWithAGpuDeviceAndNoSoftwareAskedFor) {
  struct Case {
    const char* alwaysSoftware;
    std::set<std::string> devices;
    bool noGpu;
  };
  const Case cases[] = {
      {nullptr, {}, true},  // a virtual display, a container
      {nullptr, {"/dev/dri/renderD128"}, false},
      {nullptr, {"/dev/dri/card0"}, false},
      {nullptr, {"/dev/nvidia0"}, false},
      {nullptr, {"/dev/dxg"}, false},
      {"1", {"/dev/dri/renderD128"}, true},
      {"true", {"/dev/dri/renderD128"}, true},
      {"0", {"/dev/dri/renderD128"}, false},
      {"false", {"/dev/dri/renderD128"}, false},
      {"", {"/dev/dri/renderD128"}, false},
  };
  for (const Case& c : cases) {
    auto exists = [&](const char* path) { return c.devices.count(path) > 0; };
    EXPECT_EQ(NoGpu(c.alwaysSoftware, exists), c.noGpu) << (c.alwaysSoftware ? c.alwaysSoftware : "(unset)") << " "
                                                        << (c.devices.empty() ? "" : *c.devices.begin());
  }
}
