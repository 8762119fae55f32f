/*
 * Plays the sprites in star as a flip-book on unscaled time, leaving the last one up until
 * ResetState puts the empty sprite back.
 */
#include "shell/tips/StarAniPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

BRISKTOR_COMPONENT(StarAniPresenter);

void StarAniPresenter::PlayAni() {
  if (!GetObject().ActiveInHierarchy()) return;
  showAni_.Kill();
  engine::TweenSequence sequence = engine::Sequence().Unscaled().BoundTo(*this);
  // Sprite i is due at ptf * i: if ptf were 0.1, the third would appear at 0.2.
  for (size_t i = 0; i < star.size(); ++i)
    sequence.InsertCallback(ptf * static_cast<float>(i), [this, i] {
      if (engine::ui::Image* icon = starIcon.Get()) icon->SetSprite(star[i]);
    });
  showAni_ = sequence;
}

void StarAniPresenter::ResetState() {
  showAni_.Kill();
  if (engine::ui::Image* icon = starIcon.Get()) icon->SetSprite(empty);
}
