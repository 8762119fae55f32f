/*
 * Fills one weapon panel and handles its upgrade button. InitUnLockView and InitLockView store
 * what to show and go through RefreshView, which picks the locked or unlocked look and, for an
 * unlocked weapon, calls ListPrice to compare the price with the player's goods. The resulting
 * goodsEnough_ flag colours the button and picks the click sound, but does not decide whether an
 * upgrade is tried. The opening animation is built once in OnCreate and replayed by PlayAni, with
 * ResetState setting the folded look it starts from.
 */
#include "combat/weapon/SingleWeaponInfo.h"

#include <optional>

#include <fmt/format.h>

#include "combat/weapon/WeaponViewItem.h"
#include "data/GoodsType.h"
#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/SpriteManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(SingleWeaponInfo);

namespace {
using engine::Vec2;

// The highest weapon level.
constexpr int kMaxLevel = 3;
// The Sup rect is 6 smaller than the Sub rect in both directions, folded and open alike. Change
// the sizes in pairs, or the rim between them becomes uneven.
constexpr Vec2 kSubFolded{122, 122};
constexpr Vec2 kSupFolded{116, 116};
constexpr Vec2 kSubOpen{595, 122};
constexpr Vec2 kSupOpen{589, 116};
// A single piece of a rare goods is drawn a little larger.
constexpr float kSingleRareScale = 1.2f;
constexpr const char* kGainFormat = "{}+<size=25><color=#77FF00>{}</color></size>";

// Tuning has at most two decimals: a single-precision gain such as 1.35 - 1.3 reads 0.05.
std::string FloatText(float value) {
  // Two decimals are always printed, so the trimming stops at the point at the latest: 1.50
  // becomes 1.5, 2.00 becomes 2, and 10.00 keeps the zero of its 10.
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string WithGain(float now, std::optional<float> next) {
  // No next level, or one that is equal or lower, shows the plain number. Going from 1.3 to 1.35
  // shows 1.3 followed by a coloured 0.05.
  if (!next || *next <= now) return FloatText(now);
  return fmt::format(fmt::runtime(kGainFormat), FloatText(now), FloatText(*next - now));
}

bool IsBasicGoods(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::Stone || type == GoodsType::Plank ||
         type == GoodsType::Rock;
}

bool IsWeaponStone(GoodsType type) {
  return type == GoodsType::WeaponLv1Stone || type == GoodsType::WeaponLv2Stone ||
         type == GoodsType::WeaponLv3Stone;
}

// Getter and setter hold the rect by reference, so it has to live as long as the tween does.
engine::Tween SizeTo(engine::ui::RectTransform& rect, Vec2 end, float duration) {
  return engine::detail::StartValueTween([&rect] { return rect.sizeDelta; },
                                         [&rect](Vec2 size) { rect.sizeDelta = size; }, end, duration, rect);
}

engine::Tween PpuTo(engine::ui::Image& image, float end, float duration) {
  return engine::detail::StartValueTween([&image] { return image.pixelsPerUnitMultiplier; },
                                         [&image](float p) { image.pixelsPerUnitMultiplier = p; }, end,
                                         duration, image);
}

engine::Tween TextAlphaTo(engine::ui::Text& text, float alpha, float duration) {
  return engine::detail::StartValueTween([&text] { return text.color.a; },
                                         [&text](float a) { text.color.a = a; }, alpha, duration, text);
}

// Gives null for a weapon without a build table; ListPrice then leaves the price entries
// untouched.
const WeaponBuildLevelDict* BuildTable(const std::string& weaponId) {
  return SOCenter::Instance().ConstructionBuildingSoCenter().WeaponBuildDict.Find(weaponId);
}
}  // namespace

engine::ui::Button* SingleWeaponInfo::UpgradeButton() const {
  return upgradeButton.Get();
}

void SingleWeaponInfo::OnCreate() {
  if (engine::ui::Button* button = upgradeButton.Get()) button->AddListener([this] { OnClickUpgrade(); });
  // With the default ptf of 0.05 the circles widen over 0.25 s, the numbers fade in from 0.1 s to
  // 0.3 s and the button grows from 0.2 s to 0.3 s. Parts that are not set are left out of the
  // sequence.
  const float u = ptf;
  engine::TweenSequence sequence = engine::Sequence();
  if (circleSubBgRectTrans) sequence = sequence.Insert(0, SizeTo(*circleSubBgRectTrans, kSubOpen, 5 * u));
  if (circleSupBgRectTrans) sequence = sequence.Insert(0, SizeTo(*circleSupBgRectTrans, kSupOpen, 5 * u));
  if (circleSubBg) sequence = sequence.Insert(0, PpuTo(*circleSubBg, 2, 2 * u));
  if (circleSupBg) sequence = sequence.Insert(0, PpuTo(*circleSupBg, 2, 2 * u));
  if (infoCg) sequence = sequence.Insert(2 * u, engine::ui::FadeTo(*infoCg, 1, 4 * u));
  if (hintText) sequence = sequence.Insert(2 * u, TextAlphaTo(*hintText, 1, 4 * u));
  if (upgradeButton)
    sequence = sequence.Insert(4 * u, engine::ScaleTo(upgradeButton->GetObject(), 1.f, 2 * u));
  // Auto-kill is off because PlayAni restarts this same sequence each time. It is paused at once
  // so that creating the panel does not play it.
  showAni_ = sequence.SetAutoKill(false).Unscaled().BoundTo(GetObject());
  showAni_.Pause();
}

// The model is kept as a bare pointer for OnClickUpgrade, so it must stay alive for as long as the
// button can be pressed.
void SingleWeaponInfo::InitUnLockView(const WeaponLevelModel* wapon, std::function<void()> onWeaponUpgrade) {
  onWeaponUpgrade_ = std::move(onWeaponUpgrade);
  goodsEnough_ = true;
  wapon_ = wapon;
  RefreshView(wapon, true);
}

void SingleWeaponInfo::InitLockView(const std::string& lockWeaponId) {
  curLockWeaponId_ = lockWeaponId;
  RefreshView(nullptr, false);
}

void SingleWeaponInfo::ResetState() {
  for (engine::ui::Image* bg : {circleSubBg.Get(), circleSupBg.Get()})
    if (bg) bg->pixelsPerUnitMultiplier = 1;
  // showAni_ has no tween for this scale, so PlayAni alone does not bring the circle back.
  if (circleSubBg) circleSubBg->GetObject().SetLocalScale(engine::Vec3(0));
  if (circleSubBgRectTrans) circleSubBgRectTrans->sizeDelta = kSubFolded;
  if (circleSupBgRectTrans) circleSupBgRectTrans->sizeDelta = kSupFolded;
  if (infoCg) infoCg->alpha = 0;
  if (upgradeButton) upgradeButton->GetObject().SetLocalScale(engine::Vec3(0));
  if (hintText) hintText->color.a = 0;
}

void SingleWeaponInfo::PlayAni() {
  showAni_.Restart();
}

void SingleWeaponInfo::RefreshView(const WeaponLevelModel* wapon, bool unlock) {
  // ListPrice only ever lowers this flag, so it has to start out true on each refresh or an old
  // shortage would stick.
  goodsEnough_ = true;
  if (lockState) lockState->SetActive(!unlock);
  if (unlockState) unlockState->SetActive(unlock);
  if (circleSubBg) circleSubBg->SetSprite(unlock ? unlockSubSprite : lockSubSprite);
  if (circleSupBg) circleSupBg->SetSprite(unlock ? unlockSupSprite : lockSupSprite);
  if (!unlock) {
    // The level -1 is passed for a locked weapon, which has no level of its own yet.
    if (lockIcon && !curLockWeaponId_.empty()) WeaponViewItem::SetWeaponIcon(*lockIcon, curLockWeaponId_, -1);
    return;
  }
  // Without a model the unlocked look is already switched on, but icon, numbers and price keep
  // their former content.
  if (!wapon) return;
  if (unLockIcon) WeaponViewItem::SetWeaponIcon(*unLockIcon, wapon->ID, wapon->Level);
  // This is the first of two limits: ListPrice can hide the button and the price again when the
  // weapon's build table ends.
  const bool canRise = wapon->Level < kMaxLevel;
  if (upgradeButton) upgradeButton->GetObject().SetActive(canRise);
  if (needGoodsParentTrans) needGoodsParentTrans->SetActive(canRise);
  WeaponViewItem::RefreshStars(starIcons, wapon->ID, wapon->Level, starSprite, emptyStarSprite);

  // Models are looked up by id and level joined with an underscore, so a weapon "x" at level 1
  // looks for "x_2". At the top level the lookup may find nothing, and the gains are then left
  // out.
  const WeaponLevelModel* next =
      SOCenter::Instance().WeaponSoCenter().GetWeaponModel(fmt::format("{}_{}", wapon->ID, wapon->Level + 1));
  if (damageNum)
    damageNum->SetText(WithGain(wapon->UIDamage, next ? std::optional(next->UIDamage) : std::nullopt));
  if (attackSpeedNum)
    attackSpeedNum->SetText(
        WithGain(wapon->UIAttackSpeed, next ? std::optional(next->UIAttackSpeed) : std::nullopt));
  // The price must be listed before the button gets its sprite, because the listing settles
  // goodsEnough_.
  ListPrice(*wapon);
  if (upgradeBtnImage) upgradeBtnImage->SetSprite(goodsEnough_ ? greenBtnSprite : grayBtnSprite);
}

void SingleWeaponInfo::ListPrice(const WeaponLevelModel& weapon) {
  const WeaponBuildLevelDict* builds = BuildTable(weapon.ID);
  if (!builds) return;
  // The table counts level 0 as well: with four entries, a weapon at level 3 has no further entry,
  // so there is no price to show.
  if (static_cast<int>(builds->Size()) == weapon.Level + 1) {
    if (upgradeButton) upgradeButton->GetObject().SetActive(false);
    if (needGoodsParentTrans) needGoodsParentTrans->SetActive(false);
    return;
  }
  const WeaponBuildModel* build = builds->Find(weapon.Level + 1);
  if (!build) return;
  const PackageManager& package = GameCenter::Instance()->GetPackageManager();
  // An empty list takes the place of a missing parent, so the loop still checks every goods and
  // sets goodsEnough_ with nothing to draw.
  const std::vector<engine::Object*> noChildren;
  const std::vector<engine::Object*>& entries =
      needGoodsParentTrans ? needGoodsParentTrans->Children() : noChildren;
  std::optional<GoodsType> shortBasic;
  bool shortStone = false;
  size_t i = 0;
  for (const auto& [type, amount] : build->RequireGoodTypesDict) {
    const bool enough = package.CountForGoodsType(type) >= amount;
    if (!enough) {
      goodsEnough_ = false;
      // The first short basic goods in the dictionary's order is the one reported; later ones
      // change nothing.
      if (IsBasicGoods(type) && !shortBasic) shortBasic = type;
      if (IsWeaponStone(type)) shortStone = true;
    }
    // Entries beyond the list's children are not drawn but still count.
    if (i < entries.size()) {
      engine::Object& entry = *entries[i];
      entry.SetActive(true);
      if (engine::ui::Image* image = entry.Get<engine::ui::Image>())
        if (SpriteManager::SpritePtr icon = SpriteManager::Instance().GetGoodsIcon(GoodsTypeName(type)))
          image->SetSprite(std::move(icon));
      // One Plank is drawn larger, two Planks are not, and a price of one Coin, Wood or Stone
      // stays at normal size.
      const bool rare =
          amount == 1 && type != GoodsType::Coin && type != GoodsType::Wood && type != GoodsType::Stone;
      entry.SetLocalScale(engine::Vec3(rare ? kSingleRareScale : 1.f));
      if (!entry.Children().empty())
        if (engine::ui::Text* text = entry.Children().front()->Get<engine::ui::Text>()) {
          text->SetText(std::to_string(amount));
          text->color = enough ? engine::Vec4(1) : engine::Vec4(1, 0.23f, 0.2f, 1);
        }
    }
    ++i;
  }
  // Children left over from a longer price are hidden: with two goods and four children, the last
  // two go.
  for (; i < entries.size(); ++i) entries[i]->SetActive(false);
  // This is posted by the refresh itself, without a click. A missing weapon stone suppresses it,
  // since getting the basic goods would still not make the upgrade affordable.
  if (shortBasic && !shortStone && !upgradeHouseNeedAdRes_)
    NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough,
                                                         {true, *shortBasic});
}

void SingleWeaponInfo::OnClickUpgrade() {
  // Only the sound depends on the flag. The upgrade is still attempted when goods are short, and
  // TryUpgrade has the final say.
  if (goodsEnough_)
    GameHelper::PlayClickSoundAndVibration();
  else
    GameHelper::PlayClickErrorSoundAndVibration();
  const WeaponLevelModel* weapon = wapon_;
  if (!weapon) return;
  if (!GameCenter::Instance()->GetConstructionManager().TryUpgrade(weapon->ID, weapon->Level + 1, false))
    return;
  // The id is copied before the callback runs, so the notification names the raised weapon
  // whatever the callback does to the panel.
  const std::string id = weapon->ID;
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::WeaponUpgrade);
  if (onWeaponUpgrade_) onWeaponUpgrade_();
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::WeaponUpgraded, {id});
}
