#include "bot/Bot.h"

#include <cmath>

#include "bot/BotSight.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/quest/QuestsManager.h"

namespace bot {

namespace {

// A walk makes headway when it gets this far from where its stall window began.
constexpr float kHeadway = 1.5f;
constexpr float kStallSeconds = 2;
constexpr float kBlockAhead = 1;
constexpr float kBlockRadius = 0.8f;

}  // namespace

bool Bot::Dismount() {
  const PlayerPresenter* player = Player();
  if (!player || !player->IsRiding()) return false;
  return hands_.tap("RidingButton");
}

// A step towards the point; false once within `near` of it.
bool Bot::WalkTo(engine::Vec3 target, float near) {
  PlayerPresenter* player = Player();
  if (!player) return false;
  const engine::Vec3 from = player->GetObject().Position();
  if (Distance(target, from) < near) return false;
  // The prologue's walk is straight; after it the way goes round gaps and over bridges.
  QuestsManager* quests = Quests();
  const engine::Vec3 toward = quests && quests->EarlyAccessFinished() ? route_.Next(from, target) : target;
  const engine::Vec2 way(toward.x - from.x, toward.z - from.z);
  // Held up by something in the way: step aside, one side and then the other. Headway counts
  // over the whole window, so a body sliding to and fro round a corner counts as held up.
  if (std::hypot(from.x - lastX_, from.z - lastZ_) > kHeadway) {
    lastX_ = from.x;
    lastZ_ = from.z;
    stalledSeconds_ = 0;
  } else if (stalledSeconds_ > kStallSeconds) {
    lastX_ = from.x;
    lastZ_ = from.z;
    sidestep_ = -sidestep_;
    // What held the player up is remembered, and the way planned round it.
    const engine::Vec2 ahead = engine::SafeNormalize(way) * kBlockAhead;
    if (quests && quests->EarlyAccessFinished())
      route_.Block(engine::Vec2(from.x + ahead.x, from.z + ahead.y), kBlockRadius);
    hands_.stick(-way.y * static_cast<float>(sidestep_), way.x * static_cast<float>(sidestep_), kSidestep);
    stalledSeconds_ = 0;
    return true;
  }
  hands_.stick(way.x, way.y, kStride);
  stalledSeconds_ += static_cast<float>(kStride);
  return true;
}

}  // namespace bot
