/*
 * Chains two scale tweens, the second started when the first completes. Killing the icon's tweens
 * first keeps an older bounce from pulling against the new one.
 */
#include "economy/goods/GoodsBounce.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Tween.h"

void GoodsBounce(engine::Object& icon, const engine::Component& owner, float restScale, float bounceScale) {
  engine::KillTweensOf(icon);
  engine::Object* target = &icon;
  engine::ScaleTo(icon, bounceScale, 0.1).Unscaled().BoundTo(owner).OnComplete([target, restScale] {
    engine::ScaleTo(*target, restScale, 0.1).Unscaled();
  });
}
