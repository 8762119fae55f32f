#pragma once
#include <cstdint>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"

namespace engine {
class Animator;
class ParticleSystem;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The prayer totem: standing at it offers a prayer for coins, or after a rewarded video when
// the coins fall short. Each prayer pays coins and may give a weapon upgrade stone; the price
// climbs by 100 every five prayers. Only the player's layer reaches its trigger.
class TotemTrigger : public engine::Component {
 public:
  struct Keys {
    // Plain preferences, kept as the totem has always kept them.
    static constexpr const char* PRAY_TIMES = "PrayTimes";
    static constexpr const char* LAST_TIME_GET_STONE = "lastTimeGetStone";
  };
  static constexpr float kRefreshSeconds = 2;
  static constexpr int kMaxCoinPickups = 10;

  // The price after `prayTimes` prayers: 100 for the first five, then 100 more every five.
  static int PrayCost(int prayTimes);
  // The stone chance of prayer n + 1 (n made before it) when the last stone came at `lastStone`.
  static float StoneChance(int n, int lastStone);
  // The stone a uniform roll in [0, 1] picks: about a third each.
  static GoodsType StoneForRoll(float roll);

  void RefreshView();
  void StartPray(bool byAd);
  int PrayCostNow() const { return prayCost; }

  void OnCreate() override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  engine::Handle<engine::ui::Button> prayBtn;
  engine::Handle<engine::ui::Button> prayByAdBtn;
  engine::Handle<engine::ui::Text> prayCostText;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleSystem> prayPs;

  BOOST_DESCRIBE_CLASS(TotemTrigger, (engine::Component),
                       (prayBtn, prayByAdBtn, prayCostText, animator, prayPs), (), ())

 private:
  void HideButtons();
  void Pay(GoodsType goods, int value);

  uint32_t PRAYID = 0;
  int prayCost = 100;
  int prayTimes = 0;
  int lastTimeGetStone = 0;
  engine::TimerHandle timer;
};
