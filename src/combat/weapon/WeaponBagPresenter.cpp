#include "combat/weapon/WeaponBagPresenter.h"

#include <algorithm>
#include <any>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/WeaponViewItem.h"
#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PlayerPrefs.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(WeaponBagPresenter);

namespace {
using Career = GameConstant::CareerType;
using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

// The bag's frame sizes: closed, opening, with two and with three weapons.
constexpr Vec2 kClosed{98, 98};
constexpr Vec2 kOpening{98, 182};
constexpr Vec2 kTwo{98, 196};
constexpr Vec2 kThree{98, 294};
constexpr Vec2 kUpClosed{92, 41};
constexpr Vec2 kUpTwo{92, 55};
constexpr Vec2 kUpThree{92, 153};
constexpr Vec2 kSubGrayClosed{0, 50};
constexpr Vec2 kSubGrayOpen{0, 134};
constexpr Vec2 kDownClosed{0, 25.5f};
constexpr Vec2 kDownOpen{0, 42};
// The pixels-per-unit multiplier of the bottom cap while it stretches, and when it is sharp.
constexpr float kPpuStretch = 1.37f;
constexpr float kPpuSharp = 30;
constexpr float kArrowFlip = 0.07f;
// A blinking frame fades out and back in this long, five times for an upgrade.
constexpr float kBlinkHalf = 0.5f;
constexpr int kBlinkTimes = 5;

PlayerPresenter* Player() {
  return GameCenter::Instance()->GetCreatureManager().Player();
}

const WeaponLevelModel* WeaponInHand() {
  const PlayerPresenter* player = Player();
  return player && player->Model() ? player->Model()->WeaponLevelModel() : nullptr;
}

Career CareerOfPlayer() {
  const PlayerPresenter* player = Player();
  return player && player->Model() ? player->Model()->CareerType() : Career::None;
}

ConstructionManager& Constructions() {
  return GameCenter::Instance()->GetConstructionManager();
}

Tween SizeTo(engine::ui::RectTransform& rect, Vec2 end, float duration) {
  return engine::detail::StartValueTween([&rect] { return rect.sizeDelta; },
                                         [&rect](Vec2 size) { rect.sizeDelta = size; }, end, duration, rect);
}

Tween SizeFromTo(engine::ui::RectTransform& rect, Vec2 from, Vec2 end, float duration) {
  return engine::detail::StartTween(
      duration, [] {}, [&rect, from, end](float t) { WeaponBagPresenter::SetRectSize(rect, t, from, end); },
      rect);
}

Tween PpuFromTo(engine::ui::Image& image, float from, float end, float duration) {
  return engine::detail::StartTween(
      duration, [] {},
      [&image, from, end](float t) { image.pixelsPerUnitMultiplier = from + (end - from) * t; }, image);
}

Tween AlphaTo(engine::ui::Image& image, float alpha, float duration) {
  return engine::detail::StartValueTween([&image] { return image.color.a; },
                                         [&image](float a) { image.color.a = a; }, alpha, duration, image);
}

void SetScale(engine::Object* object, float scale) {
  if (object) object->SetLocalScale(Vec3(scale));
}

template <class T>
engine::Object* ObjectOf(const engine::Handle<T>& handle) {
  T* component = handle.Get();
  return component ? &component->GetObject() : nullptr;
}
}  // namespace

void WeaponBagPresenter::SetRectSize(engine::ui::RectTransform& rectTransform, float t, Vec2 startValue,
                                     Vec2 endValue) {
  t = std::clamp(t, 0.f, 1.f);
  rectTransform.sizeDelta = startValue + (endValue - startValue) * t;
}

WeaponViewItem* WeaponBagPresenter::WeaponTwo() const {
  return weaponTwo.Get();
}

engine::ui::Image* WeaponBagPresenter::Gray() const {
  return gray.Get();
}

void WeaponBagPresenter::OnCreate() {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.AddObserver(this, NotificationCenter::Name::PlayerCareerChanged,
                     [this] { OnPlayerCareerChanged(); });
  center.AddObserver(this, NotificationCenter::Name::CareerHomeUpgrade,
                     [this](const NotificationCenter::Args& args) {
                       if (args.empty()) return;
                       if (const auto* career = std::any_cast<Career>(&args[0]))
                         OnCareerHomeUpgrade(static_cast<int>(*career));
                       else if (const auto* number = std::any_cast<int>(&args[0]))
                         OnCareerHomeUpgrade(*number);
                     });
  center.AddObserver(this, NotificationCenter::Name::WeaponUpgraded,
                     [this](const NotificationCenter::Args& args) {
                       if (args.empty()) return;
                       if (const auto* id = std::any_cast<std::string>(&args[0])) OnWeaponUpgraded(*id);
                     });
}

void WeaponBagPresenter::OnStart() {
  if (engine::ui::Button* button = weaponBagButton.Get()) button->AddListener([this] { OnClickBag(); });
  // The change-weapon finger points at the bag, and at slot two once it is open.
  if (FingerPresenter* fingers = GameCenter::Instance()->GetUIManager().GetFingerPresenter())
    fingers->SetSpot(FingerPresenter::GuideType::ChangeWeapon,
                     [bag = engine::Handle<WeaponBagPresenter>(this)]() -> engine::Object* {
                       const WeaponBagPresenter* shown = bag.Get();
                       if (!shown) return nullptr;
                       return shown->OpenState() ? ObjectOf(shown->weaponTwo) : ObjectOf(shown->gray);
                     });
  RefreshView();
}

void WeaponBagPresenter::OnDestroy() {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.RemoveObserver(this, NotificationCenter::Name::PlayerCareerChanged);
  center.RemoveObserver(this, NotificationCenter::Name::CareerHomeUpgrade);
  center.RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
}

void WeaponBagPresenter::SetTouchable(bool touchable) {
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->interactable = touchable;
}

void WeaponBagPresenter::OnClickBag() {
  GameHelper::PlayClickSoundAndVibration();
  if (openState_) {
    PlayHideAni(1, nullptr);
    return;
  }
  RefreshView();
  PlayShowAni();
}

void WeaponBagPresenter::RefreshView() {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  const PlayerPresenter* player = Player();
  const bool holding = player && player->CurrentWeapon();
  if (group) {
    group->alpha = holding ? 1.f : 0.f;
    group->blocksRaycasts = holding;
  }
  const WeaponLevelModel* held = WeaponInHand();
  if (!holding || !held) return;
  if (engine::ui::Image* icon = curWeaponIcon.Get())
    WeaponViewItem::SetWeaponIcon(*icon, held->ID, held->Level);
  WeaponViewItem::RefreshStars(starIcons, held->ID, held->Level, starSprite, emptyStarSprite);
  if (const bool* loop = needShowHighLightDict_.Find(held->ID)) PlayHighLightAni(held->ID, 1, *loop);

  const Career career = CareerOfPlayer();
  unlockAndUnusedWeaponByCareerDict_.Clear();
  for (const WeaponLevelModel* weapon : Constructions().AvailableWeaponLevelModels(career))
    if (weapon->ID != held->ID) unlockAndUnusedWeaponByCareerDict_.Set(weapon->ID, weapon);
  allWeapon_ = Constructions().AllWeapons(career);

  int order = 2;
  for (const auto& [id, level] : allWeapon_) {
    if (id == held->ID) continue;
    WeaponViewItem* slot = order == 2 ? weaponTwo.Get() : weaponThree.Get();
    if (slot) {
      if (const WeaponLevelModel* const* record = unlockAndUnusedWeaponByCareerDict_.Find(id)) {
        RefreshSingleWeapon(*slot, id, *record, order, true);
        if (const bool* loop = needShowHighLightDict_.Find(id)) PlayHighLightAni(id, order, *loop);
      } else {
        RefreshSingleWeapon(*slot, id, nullptr, order, false);
      }
    }
    ++order;
  }
  if (arrow) arrow->SetActive(allWeapon_.size() > 1);
}

void WeaponBagPresenter::RefreshSingleWeapon(WeaponViewItem& weaponViewItem, const std::string& weaponId,
                                             const WeaponLevelModel* weaponModel, int order, bool unLock) {
  weaponViewItem.Init(weaponId, weaponModel, unLock).RefreshView();
  engine::ui::Button* button = weaponViewItem.ChooseButton();
  if (!button) return;
  button->interactable = unLock;
  button->RemoveAllListeners();
  if (!unLock) return;
  button->AddListener([this, weaponModel, order] {
    GameHelper::PlayClickSoundAndVibration();
    PlayHideAni(order, [weaponModel] {
      if (PlayerPresenter* player = Player()) player->ChangeWeapon(weaponModel);
    });
    const WeaponLevelModel* held = WeaponInHand();
    if (held && held->ID == "Spear") PlayerPrefs::SetInt(Keys::PUT_ON_WARRIOR_HAT_FIRST_TIME, 1);
  });
}

engine::ui::Image* WeaponBagPresenter::HighLight(int weaponNum) const {
  switch (weaponNum) {
    case 1:
      return highLight1.Get();
    case 2:
      return highLight2.Get();
    case 3:
      return highLight3.Get();
    default:
      return nullptr;
  }
}

void WeaponBagPresenter::PlayHighLightAni(const std::string& weaponId, int weaponNum, bool loop) {
  needShowHighLightDict_.Erase(weaponId);
  engine::ui::Image* frame = HighLight(weaponNum);
  if (!frame) return;
  frame->GetObject().SetActive(true);
  frame->color.a = 1;
  engine::KillTweensOf(*frame);
  // Game time: a blink waits while the game is paused.
  engine::TweenSequence blink = engine::Sequence()
                                    .Append(AlphaTo(*frame, 0, kBlinkHalf))
                                    .Append(AlphaTo(*frame, 1, kBlinkHalf))
                                    .SetLoops(loop ? -1 : kBlinkTimes)
                                    .BoundTo(*frame);
  if (!loop) {
    engine::Object* object = &frame->GetObject();
    blink.OnComplete([handle = engine::Handle<engine::Object>(object)] {
      if (engine::Object* shown = handle.Get()) shown->SetActive(false);
    });
  }
}

void WeaponBagPresenter::KillHighLightAni() {
  for (engine::ui::Image* frame : {highLight1.Get(), highLight2.Get(), highLight3.Get()}) {
    if (!frame) continue;
    engine::KillTweensOf(*frame);
    frame->GetObject().SetActive(false);
  }
}

void WeaponBagPresenter::PlayShowAni() {
  if (HasFewerThanTwoWeapons()) return;
  showAni_.Kill();
  openState_ = true;
  const float u = time;
  engine::ui::RectTransform* bg = weaponBgRectTrans.Get();
  engine::ui::RectTransform* sub = subGray.Get();
  engine::ui::RectTransform* upRect = up.Get();
  engine::ui::RectTransform* downRect = down.Get();
  engine::ui::Image* pp = downImage.Get();
  engine::Object* two = ObjectOf(weaponTwo);
  engine::Object* three = ObjectOf(weaponThree);
  if (!bg || !sub || !upRect || !downRect || !pp) return;

  if (engine::ui::Image* g = gray.Get()) {
    SetScale(&g->GetObject(), 0);
    g->SetEnabled(true);
  }
  if (grayDark) grayDark->GetObject().SetActive(false);
  SetScale(ObjectOf(white), 0);
  bg->sizeDelta = kClosed;
  if (arrow) arrow->SetLocalScale(Vec3(1));
  sub->GetObject().SetActive(false);
  sub->anchoredPosition = kSubGrayClosed;
  pp->pixelsPerUnitMultiplier = kPpuStretch;
  downRect->anchoredPosition = kDownClosed;
  upRect->sizeDelta = kUpClosed;
  SetScale(two, 0);
  SetScale(three, 0);
  SetTouchable(false);

  engine::TweenSequence sequence = engine::Sequence();
  if (engine::Object* g = ObjectOf(gray)) sequence = sequence.Insert(0, engine::ScaleTo(*g, 1.f, 5 * u));
  sequence = sequence.InsertCallback(5 * u, [this] {
    if (subGray) subGray->GetObject().SetActive(true);
    if (gray) gray->SetEnabled(false);
  });
  sequence = sequence.Insert(5 * u, SizeTo(*bg, kOpening, 4 * u).SetEase(Ease::Linear))
                 .Insert(5 * u, PpuFromTo(*pp, kPpuStretch, 1, u).SetEase(Ease::Linear))
                 .Insert(5 * u, engine::ui::AnchorMoveTo(*sub, kSubGrayOpen, 4 * u).SetEase(Ease::Linear))
                 .Insert(9 * u, engine::ui::AnchorMoveTo(*downRect, kDownOpen, u).SetEase(Ease::Linear))
                 .Insert(9 * u, PpuFromTo(*pp, 1, kPpuStretch, u).SetEase(Ease::Linear));
  if (!HasThreeWeapons()) {
    sequence = sequence.Insert(9 * u, SizeTo(*bg, kTwo, 0.67f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, SizeTo(*upRect, kUpTwo, 0.67f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, PpuFromTo(*pp, kPpuStretch, 1, 0.67f * u).SetEase(Ease::Linear))
                   .Insert(10 * u, PpuFromTo(*pp, 1, kPpuSharp, 3 * u).SetEase(Ease::InExpo));
    if (two) sequence = sequence.Insert(9 * u, engine::ScaleTo(*two, 1.f, 1.67f * u));
    if (arrow) sequence = sequence.Insert(9.6f * u, engine::ScaleTo(*arrow, Vec3(1, -1, 1), kArrowFlip));
  } else {
    sequence = sequence.Insert(9 * u, SizeTo(*bg, kThree, 5.33f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, SizeTo(*upRect, kUpThree, 5.33f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, PpuFromTo(*pp, kPpuStretch, 1, u).SetEase(Ease::Linear))
                   .Insert(10 * u, PpuFromTo(*pp, 1, kPpuStretch, 1.67f * u).SetEase(Ease::Linear))
                   .Insert(13.33f * u, PpuFromTo(*pp, kPpuStretch, kPpuSharp, u).SetEase(Ease::InExpo));
    if (two) sequence = sequence.Insert(9 * u, engine::ScaleTo(*two, 1.f, 1.67f * u).SetEase(Ease::Linear));
    if (three) sequence = sequence.Insert(12.66f * u, engine::ScaleTo(*three, 1.f, 1.67f * u));
    if (arrow) sequence = sequence.Insert(14.26f * u, engine::ScaleTo(*arrow, Vec3(1, -1, 1), kArrowFlip));
  }
  showAni_ = sequence.OnComplete([this] { SetTouchable(true); }).Unscaled().BoundTo(GetObject());
}

void WeaponBagPresenter::PlayHideAni(int clickNum, std::function<void()> callBack) {
  KillHighLightAni();
  if (HasFewerThanTwoWeapons()) return;
  showAni_.Kill();
  hideAni_.Kill();
  openState_ = false;
  const float u = time;
  const bool three = HasThreeWeapons();
  engine::ui::RectTransform* bg = weaponBgRectTrans.Get();
  engine::ui::RectTransform* sub = subGray.Get();
  engine::ui::RectTransform* upRect = up.Get();
  engine::ui::Image* pp = downImage.Get();
  engine::ui::Image* dark = grayDark.Get();
  engine::Object* twoObject = ObjectOf(weaponTwo);
  engine::Object* threeObject = ObjectOf(weaponThree);
  engine::Object* whiteObject = ObjectOf(white);
  if (!bg || !sub || !upRect || !pp) {
    if (callBack) callBack();
    return;
  }
  SetScale(whiteObject, 0);
  if (dark) {
    dark->GetObject().SetActive(true);
    dark->color.a = 0;
  }
  SetTouchable(false);

  engine::TweenSequence sequence =
      engine::Sequence()
          .Insert(5 * u, SizeFromTo(*bg, three ? kThree : kTwo, kClosed, (three ? 9.33f : 4.67f) * u)
                             .SetEase(Ease::Linear))
          .Insert(5 * u,
                  SizeFromTo(*upRect, three ? kUpThree : kUpTwo, kUpClosed, (three ? 5.33f : 0.67f) * u)
                      .SetEase(Ease::Linear))
          .Insert(5 * u, PpuFromTo(*pp, kPpuSharp, 1, 3 * u).SetEase(Ease::OutExpo));
  const float darkIn = three ? 8 : 4;
  const float whiteIn = three ? 9 : 5;
  const float subIn = three ? 10.33f : 5.67f;
  const float arrowIn = three ? 14.26f : 9.6f;
  const float darkOut = three ? 14.33f : 9.67f;
  if (dark)
    sequence =
        sequence.Insert(darkIn * u, AlphaTo(*dark, 1, u)).Insert(darkOut * u, AlphaTo(*dark, 0, 0.01f));
  if (whiteObject) sequence = sequence.Insert(whiteIn * u, engine::ScaleTo(*whiteObject, 1.f, 2.67f * u));
  if (three && threeObject) sequence = sequence.Insert(5 * u, engine::ScaleTo(*threeObject, 0.f, 1.67f * u));
  if (twoObject)
    sequence = sequence.Insert((three ? 8.66f : 5) * u, engine::ScaleTo(*twoObject, 0.f, 1.67f * u));
  sequence =
      sequence.Insert(subIn * u, engine::ui::AnchorMoveTo(*sub, kSubGrayClosed, 4 * u).SetEase(Ease::Linear));
  if (arrow) sequence = sequence.Insert(arrowIn * u, engine::ScaleTo(*arrow, Vec3(1), kArrowFlip));

  if (callBack) {
    // A pick in slot two changes the weapon at 5u, one in slot three at 9u; the bag refreshes after.
    float at = three ? 9 : 5;
    if (clickNum == 2) at = 5;
    if (clickNum == 3) at = 9;
    const bool refresh = clickNum == 2 || clickNum == 3;
    sequence = sequence.InsertCallback(at * u, [this, refresh, call = std::move(callBack)] {
      call();
      if (refresh) RefreshView();
    });
  }
  hideAni_ = sequence
                 .OnComplete([this] {
                   if (grayDark) grayDark->GetObject().SetActive(false);
                   SetTouchable(true);
                 })
                 .Unscaled()
                 .BoundTo(GetObject());
}

void WeaponBagPresenter::OnPlayerCareerChanged() {
  const Career career = CareerOfPlayer();
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
    group->alpha = career == Career::None ? 0.f : 1.f;
    group->blocksRaycasts = career != Career::None;
  }
  if (career == Career::None) return;
  const WeaponLevelModel* held = WeaponInHand();
  bool waiting = false;
  for (const WeaponLevelModel* weapon : Constructions().AvailableWeaponLevelModels(career))
    if (needShowHighLightDict_.Contains(weapon->ID) && (!held || weapon->ID != held->ID)) waiting = true;
  if (waiting) {
    KillHighLightAni();
    RefreshView();
    PlayShowAni();
  } else if (openState_) {
    PlayHideAni(1, [this] { RefreshView(); });
  } else {
    RefreshView();
  }
  TryAddChangeWeaponGuide();
}

void WeaponBagPresenter::OnCareerHomeUpgrade(int careerNumber) {
  const auto career = static_cast<Career>(careerNumber);
  const std::vector<const WeaponLevelModel*> weapons = Constructions().AvailableWeaponLevelModels(career);
  if (!weapons.empty()) needShowHighLightDict_.Set(weapons.back()->ID, true);
  if (CareerOfPlayer() == career) {
    RefreshView();
    PlayShowAni();
  }
  TryAddChangeWeaponGuide();
}

void WeaponBagPresenter::OnWeaponUpgraded(const std::string& weaponId) {
  if (!needShowHighLightDict_.Contains(weaponId)) needShowHighLightDict_.Set(weaponId, false);
  RefreshView();
  const WeaponLevelModel* held = WeaponInHand();
  if (openState_ || (held && held->ID == weaponId)) return;
  const WeaponBuildLevelDict* builds =
      SOCenter::Instance().ConstructionBuildingSoCenter().WeaponBuildDict.Find(weaponId);
  if (builds && !builds->Empty() && builds->begin()->second.CareerType == CareerOfPlayer()) PlayShowAni();
}

void WeaponBagPresenter::TryAddChangeWeaponGuide() {
  if (!ShouldGuideChangeWeapon()) return;
  UIManager& ui = GameCenter::Instance()->GetUIManager();
  FingerPresenter* fingers = ui.GetFingerPresenter();
  MainUIPresenter* hud = ui.GetMainUIPresenter();
  if (fingers && hud) fingers->AddFingerGuide(FingerPresenter::GuideType::ChangeWeapon, &hud->GetObject());
}

bool WeaponBagPresenter::ShouldGuideChangeWeapon() const {
  return CareerOfPlayer() == Career::Warrior && Constructions().CareerConsLevel(Career::Warrior) == 2 &&
         PlayerPrefs::GetInt(Keys::PUT_ON_WARRIOR_HAT_FIRST_TIME, 0) == 0;
}
