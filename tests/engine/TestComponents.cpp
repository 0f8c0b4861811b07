/*
 * Registers the fixture components and their enum, so that content can name their types, set their
 * fields and bind to their operations. Each macro provides a Register function for its type.
 * RegisterFixtureTypes calls them together, and a static initializer adds it to the registry's
 * type list.
 */
#include "TestComponents.h"

namespace enginetest {

MF_REGISTER_ENUM(Mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

MF_REGISTER(Probe) {
  r.field("speed", &Probe::speed);
  r.field("count", &Probe::count);
  r.field("flag", &Probe::flag);
  r.field("text", &Probe::text);
  r.field("offset", &Probe::offset);
  r.field("spot", &Probe::spot);
  r.field("tint", &Probe::tint);
  r.field("mood", &Probe::mood);
  r.field("other", &Probe::other);
  r.field("peer", &Probe::peer);
  r.field("numbers", &Probe::numbers);
  r.field("onFire", &Probe::onFire);
  // Operations are found by these strings at run time, as with InvokeRepeating("Tick"), so
  // renaming one breaks its callers without a compile error.
  r.op("Fire", &Probe::Fire);
  r.op("Take", &Probe::Take);
  r.op("Say", &Probe::Say);
  r.op("Tick", &Probe::Tick);
}

// The last argument marks the field as one that content must give.
MF_REGISTER(Needy) { r.field("partner", &Needy::partner, true); }

MF_REGISTER(FadeProbe) { r.field("alpha", &FadeProbe::alpha); }

// A test program links all its objects, so its own types can register as it starts.
void RegisterFixtureTypes(engine::ComponentRegistry& registry) {
  RegisterMoodType(registry);
  RegisterProbeType(registry);
  RegisterNeedyType(registry);
  RegisterFadeProbeType(registry);
}
[[maybe_unused]] const bool kTypesRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterFixtureTypes), true);

}  // namespace enginetest
