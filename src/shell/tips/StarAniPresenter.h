#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class Image;
}

// A result dialog's star that flips through its pictures, on real time.
class StarAniPresenter : public engine::Component {
 public:
  // Nothing while the star is inactive.
  void PlayAni();
  // Shows the empty star.
  void ResetState();

 private:
  std::vector<std::string> star;
  std::string empty;
  engine::Handle<engine::ui::Image> starIcon;
  float ptf = 0.05f;
  engine::TweenSequence showAni_;

  BOOST_DESCRIBE_CLASS(StarAniPresenter, (engine::Component), (), (), (star, empty, starIcon, ptf))
};
