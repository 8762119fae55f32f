/*
 * Poses and animates the opening of a sword banner. Reset puts the parts in their starting pose,
 * and Append adds the steps that lead from there to the finished banner, switching on what Reset
 * switched off. Parts may be missing; intervals or idle tweens then fill in for several of them.
 */
#include "progression/trial/SwordBannerReveal.h"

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

// The accessors hold the handle and check it on each call, so an image that goes away mid-tween is
// skipped.
engine::Tween MultiplierTo(const engine::Handle<engine::ui::Image>& image, float end, float seconds) {
  return engine::To([image] { return image ? image->pixelsPerUnitMultiplier : 1.f; },
                    [image](float value) {
                      if (image) image->pixelsPerUnitMultiplier = value;
                    },
                    end, seconds)
      .SetEase(engine::Ease::Linear);
}

}  // namespace

void SwordBannerReveal::Reset() const {
  if (swordOne) swordOne->SetLocalRotation(engine::Euler(0, 0, -60));
  if (swordTwo) swordTwo->SetLocalRotation(engine::Euler(0, 0, 60));
  Show(circleWhite.Get(), false);
  // Scaled to zero rather than deactivated, since Append grows it back by scale and does not
  // activate it.
  if (circleGray) circleGray->SetLocalScale(engine::Vec3(0));
  for (const auto& bg : {whiteBg, grayBg})
    if (bg) {
      bg->pixelsPerUnitMultiplier = 1;
      bg->GetObject().SetActive(false);
    }
  if (bgImage) {
    bgImage->SetSize({kBannerStartWidth, kBannerStartHeight});
    bgImage->GetObject().SetActive(false);
  }
}

void SwordBannerReveal::Append(engine::TweenSequence& sequence, float p) const {
  sequence.AppendInterval(p);
  if (swordOne) sequence.Append(engine::LocalRotateTo(*swordOne, {0, 0, 0}, 3 * p));
  if (swordTwo) sequence.Join(engine::LocalRotateTo(*swordTwo, {0, 0, 0}, 3 * p));
  // With both swords missing, a pause of the same length keeps the later steps on time.
  if (!swordOne && !swordTwo) sequence.AppendInterval(3 * p);
  // Handles are copied for the lambdas because the sequence outlives this struct, which the
  // billboard builds as a temporary.
  const engine::Handle<engine::Object> white = circleWhite;
  sequence.AppendCallback([white] { Show(white.Get(), true); });
  if (circleGray)
    sequence.Append(engine::ScaleTo(*circleGray, 1.f, 2 * p));
  else
    sequence.AppendInterval(2 * p);
  const engine::Handle<engine::ui::Image> whiteImage = whiteBg;
  const engine::Handle<engine::ui::Image> grayImage = grayBg;
  sequence.AppendCallback([whiteImage, grayImage] {
    for (const auto& bg : {whiteImage, grayImage})
      if (bg) bg->GetObject().SetActive(true);
  });
  sequence.Append(MultiplierTo(whiteImage, kBgMultiplierEnd, p));
  sequence.Join(MultiplierTo(grayImage, kBgMultiplierEnd, p));
  const engine::Handle<engine::ui::RectTransform> banner = bgImage;
  sequence.AppendCallback([banner] {
    if (banner) banner->GetObject().SetActive(true);
  });
  // With p at 0.04 the banner grows from 0.28 to 0.48 seconds.
  sequence.Append(engine::To([banner] { return banner ? banner->sizeDelta : engine::Vec2(0); },
                             [banner](engine::Vec2 size) {
                               if (banner) banner->SetSize(size);
                             },
                             engine::Vec2(kBannerWidth, kBannerHeight), 5 * p)
                      .SetEase(engine::Ease::Linear));
}
