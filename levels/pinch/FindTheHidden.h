#pragma once
// The answer of a zoom level: a tap on the small hidden thing solves it (once), a tap anywhere else
// in the picture is wrong. Zooming in (ZoomToFind) is how the player gets to see it.
#include "engine/object/Component.h"

namespace game {

class FindTheHidden : public engine::Component {
 public:
  bool completed = false;  // code: success has been reported

  void Found();     // bound to a tap on the hidden thing
  void WrongTap();  // bound to a tap elsewhere in the picture
};

}  // namespace game
