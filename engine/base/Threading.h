#pragma once
// Whether work may run on threads of its own (scene reading, the ads network, HTTP transfers). Not
// in a browser build, which has none: there each of them has a single-threaded form, stepped from
// the frame loop. Tests switch the desktop build to those forms to run them natively.
namespace engine {

bool ThreadsAvailable();
// Desktop tests: the single-threaded forms (on) or threads again (off). Switch it while no scene
// load, ad or HTTP request is under way.
void UseSingleThreaded(bool on);
// Puts the calling thread below every ordinary one: where it shares a core with the frame, it runs in
// the time the frame leaves (the wait for the next frame) instead of taking a share of the frame's.
// For work whose result is only wanted later, such as reading the next level ahead.
void RunInSpareTime();

}  // namespace engine
