/*
 * Builds the reveal of a banner behind two swords inside a sequence that the caller owns. Reset
 * puts the parts in their starting pose, and Insert adds the steps that lead from there to the
 * final one, so Reset has to come first. Parts that are not set are skipped.
 */
#include "progression/challenge/SwordBannerReveal.h"

#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kBgMultiplierEnd = 3.6f;

void Show(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void SwordBannerReveal::Reset() const {
  if (swordOne) swordOne->SetLocalRotation(engine::Euler(0, 0, -60));
  if (swordTwo) swordTwo->SetLocalRotation(engine::Euler(0, 0, 60));
  Show(circleWhite.Get(), false);
  if (circleGray) circleGray->SetLocalScale(engine::Vec3(0));
  for (const auto& bg : {whiteBg, grayBg})
    if (bg) {
      bg->pixelsPerUnitMultiplier = 1;
      bg->GetObject().SetActive(false);
    }
  if (bgImage) {
    bgImage->sizeDelta = {kBannerStartWidth, kBannerStartHeight};
    bgImage->GetObject().SetActive(false);
  }
}

// `at` is the start and `p` the unit of time. Counted in `p`, the swords turn from 1 to 4, the
// white circle shows at 4, the gray one grows from 4 to 6, the backgrounds change from 6 to 7 and
// the banner widens from 7 to 12. With `at` 2 and `p` 0.1 the banner is done at 3.2.
void SwordBannerReveal::Insert(engine::TweenSequence& sequence, float at, float p) const {
  if (swordOne) sequence.Insert(at + p, engine::LocalRotateTo(*swordOne, {0, 0, 0}, 3 * p));
  if (swordTwo) sequence.Insert(at + p, engine::LocalRotateTo(*swordTwo, {0, 0, 0}, 3 * p));
  // The callbacks hold copies of the handles, not `this`, and test them again when they run, since
  // a part may be gone by then.
  const engine::Handle<engine::Object> white = circleWhite;
  sequence.InsertCallback(at + 4 * p, [white] { Show(white.Get(), true); });
  if (circleGray) sequence.Insert(at + 4 * p, engine::ScaleTo(*circleGray, 1.f, 2 * p));
  for (const engine::Handle<engine::ui::Image>& bg : {whiteBg, grayBg}) {
    if (!bg) continue;
    sequence.InsertCallback(at + 6 * p, [bg] {
      if (bg) bg->GetObject().SetActive(true);
    });
    sequence.Insert(at + 6 * p, engine::To([bg] { return bg ? bg->pixelsPerUnitMultiplier : 1.f; },
                                           [bg](float value) {
                                             if (bg) bg->pixelsPerUnitMultiplier = value;
                                           },
                                           kBgMultiplierEnd, p)
                                    .SetEase(engine::Ease::Linear));
  }
  if (!bgImage) return;
  const engine::Handle<engine::ui::RectTransform> banner = bgImage;
  const engine::Vec2 end(kBannerWidth, kBannerHeight);
  sequence.InsertCallback(at + 7 * p, [banner] {
    if (banner) banner->GetObject().SetActive(true);
  });
  // With the banner gone the getter answers `end`, so the tween has a valid size to work from.
  sequence.Insert(at + 7 * p, engine::To([banner, end] { return banner ? banner->sizeDelta : end; },
                                         [banner](engine::Vec2 size) {
                                           if (banner) banner->sizeDelta = size;
                                         },
                                         end, 5 * p)
                                  .SetEase(engine::Ease::Linear));
}
