#pragma once
// Whether work may run on threads of its own (scene reading, the ads network, HTTP transfers). Not
// in a browser build, which has none: there each of them has a single-threaded form, stepped from
// the frame loop. Tests switch the desktop build to those forms to run them natively.
namespace engine {

bool ThreadsAvailable();
// Desktop tests: the single-threaded forms (on) or threads again (off). Switch it while no scene
// load, ad or HTTP request is under way.
void UseSingleThreaded(bool on);

}  // namespace engine
