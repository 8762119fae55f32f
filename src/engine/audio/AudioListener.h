#pragma once
#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

// The ears of the game, at its object and facing its +z. With none, the listener stands at
// the origin facing +z.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

}  // namespace engine
