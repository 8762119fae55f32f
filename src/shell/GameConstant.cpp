/*
 * Implements the shared rules for careers, tool damage, counter texts and coin payment speed, and
 * sets up the game's physics layers. The formulas are pure functions of their arguments. The two
 * registration functions change the engine and must run in order: layers get their names first,
 * then the trigger rule looks them up.
 */
#include "shell/GameConstant.h"

#include <algorithm>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

GameConstant::CareerType GameConstant::JudgeCareerWith(WeaponType weaponType) {
  switch (weaponType) {
    case WeaponType::Bow:
    case WeaponType::Crossbow:
    case WeaponType::Gun:
      return CareerType::Hunter;
    case WeaponType::Sword:
    case WeaponType::Spear:
    case WeaponType::Hammer:
      return CareerType::Warrior;
    case WeaponType::Ax:
      return CareerType::Worker;
    default:
      return CareerType::None;
  }
}

float GameConstant::ToolBaseDamage(int toolLevel) {
  switch (toolLevel) {
    case 1:
      return 3.0f;
    case 2:
    case 3:
      return 4.0f;
    default:
      return 2.0f;
  }
}

float GameConstant::GetResourceToolDamage(int toolLevel, int playerLevel) {
  // Player level 1 gives the plain base damage. Tool level 2 at player level 11 gives (1 + 0.05 *
  // 10) * 4 = 6.
  return (1 + TOOL_GROWTH_DAMAGE * static_cast<float>(playerLevel - 1)) * ToolBaseDamage(toolLevel);
}

namespace {

// `count / unit` rounded to one decimal, halves to the even digit, in the shortest form.
std::string OneDecimal(int64_t count, int64_t unit) {
  const int64_t step = unit / 10;
  int64_t tenths = count / step;
  const int64_t rest = count % step;
  // 12350 in thousands has step 100, tenths 123 and rest 50: an exact half on an odd digit, so it
  // becomes 12.4. 12450 has the even 124 and stays 12.4.
  if (rest * 2 > step || (rest * 2 == step && tenths % 2 == 1)) ++tenths;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

}  // namespace

std::string GameConstant::DisplayCount(int64_t count) {
  if (count <= 9'999) return std::to_string(count);
  // 99999 rounds up to 1000 tenths and reads "100K"; the next range cuts instead, so 999999 reads
  // "999K".
  if (count < 100'000) return OneDecimal(count, 1'000) + "K";
  if (count < 1'000'000) return std::to_string(count / 1'000) + "K";
  if (count < 1'000'000'000) return OneDecimal(count, 1'000'000) + "M";
  return OneDecimal(count, 1'000'000'000) + "B";
}

int GameConstant::OnceBasicConsumeCoin(int needCoin) {
  return needCoin < 10'000 ? 1 : needCoin / 10'000;
}

int GameConstant::OnceConsumeCoin(int needCoin, int totalCoin, float deltaMS) {
  const int b = OnceBasicConsumeCoin(needCoin);
  if (deltaMS < 500) return 2 * b;
  if (deltaMS < 1000) return 20 * b;
  if (deltaMS < 1250) return std::max(50 * b, totalCoin / 500);
  if (deltaMS < 1500) return std::max(200 * b, totalCoin / 200);
  // The result is not capped at needCoin or totalCoin.
  return std::max(1000 * b, totalCoin / 60);
}

void GameConstant::RegisterLayers(engine::World& world) {
  // Layers 0 to 7 are the engine's own; the game's follow.
  const char* const names[] = {
      Layer::GROUND,         Layer::OBSTACLE,         Layer::DESTRUCTIBLE_OBSTACLE, Layer::ALLY_CREATURE,
      Layer::ENEMY_CREATURE, Layer::ALLY_ENVIRONMENT, Layer::ENEMY_ENVIRONMENT,     Layer::PLAYER_TRIGGER,
      Layer::ALLY_WORKER};
  // The order of the names fixes the indices: Ground gets 8 and AllyWorker 16.
  int layer = 8;
  for (const char* name : names) world.SetLayerName(layer++, name);
}

void GameConstant::RegisterTriggerSight(const engine::World& world, engine::Physics& physics) {
  const int playerTrigger = world.LayerIndex(Layer::PLAYER_TRIGGER);
  const int player = world.LayerIndex(Layer::ALLY_ENVIRONMENT);
  for (int layer = 0; layer < engine::kLayerCount; ++layer)
    physics.SetTriggerDetects(playerTrigger, layer, layer == player);
}
