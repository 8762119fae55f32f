/*
 * Holds the vocabulary that game code, content and analytics share: enumerations, layer and scene
 * names, tuning values and a few formulas over them. The functions are static and keep no state,
 * so GameConstant serves as a named scope and needs no instance. The Boost.Describe lines at the
 * end make the enumerations and the placement record readable by name at run time, and they have
 * to be kept in step with the declarations by hand.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/core/Math.h"

namespace engine {
// Forward declarations are enough for the reference parameters below and keep the physics and
// world headers out of every file that includes this one.
class Physics;
class World;
}  // namespace engine

// The enumerations, names, tuning constants and small formulas the whole game shares.
// Enumeration member names also appear in analytics, so they are part of what we send.
struct GameConstant {
  enum class CareerType { None = 0, Warrior = 1, Hunter = 2, Worker = 3 };
  // The numbers run in blocks that match the careers: 1 to 3 are Hunter weapons, 11 to 13 Warrior
  // weapons and 21 the Worker's. JudgeCareerWith lists the members one by one rather than testing
  // ranges, so a new weapon counts as CareerType::None until it is added there.
  enum class WeaponType {
    Unarmed = 0,
    Bow = 1,
    Crossbow = 2,
    Gun = 3,
    Sword = 11,
    Spear = 12,
    Hammer = 13,
    Ax = 21
  };
  enum class DebuffType { None = 0, Vertigo = 1, SlowDown = 2, BeatOff = 3 };
  // A scoped enumeration, so this type and the member CreatureBelonging::Camp do not clash.
  enum class Camp { Ally = 0, Neutral = 1, Enemy = 2 };
  enum class SkillSegmentType {
    Projectle = 0,
    SingleArea = 1,
    Dash = 2,
    ThrowingObject = 3,
    SingleRect = 4,
    ArrowRain = 5
  };
  enum class CreatureBelonging { None = 0, Camp = 1, OpenCamp = 2, Arena = 3, Tower = 4, EndlessTrial = 5 };
  enum class SkillAbilityType { NormalAttack = 0, MasterStroke = 1 };
  enum class ResourceType { Tree = 1, Stone = 2 };

  struct Scene {
    static constexpr const char* kBrisktorScene = "BrisktorScene";
    static constexpr const char* kSplashScene = "SplashScene";
  };
  // Physics layer names. A name works only once RegisterLayers has bound it to an index, so a new
  // constant also needs an entry in that function's list. CameraPresenter::HideAlly spells out
  // "AllyCreature" itself and must change together with ALLY_CREATURE.
  struct Layer {
    static constexpr const char* ENEMY_ENVIRONMENT = "EnemyEnvironment";
    // RegisterTriggerSight treats this as the player's layer: it is the one layer that
    // PLAYER_TRIGGER detects.
    static constexpr const char* ALLY_ENVIRONMENT = "AllyEnvironment";
    static constexpr const char* ALLY_CREATURE = "AllyCreature";
    static constexpr const char* ENEMY_CREATURE = "EnemyCreature";
    static constexpr const char* OBSTACLE = "Obstacle";
    static constexpr const char* DESTRUCTIBLE_OBSTACLE = "DestructibleObstacle";
    static constexpr const char* GROUND = "Ground";
    // Triggers that only the player's own body reaches (the totem).
    static constexpr const char* PLAYER_TRIGGER = "PlayerTrigger";
    // The worker allies' bodies: on the player's side, but not the player.
    static constexpr const char* ALLY_WORKER = "AllyWorker";
  };
  // Like the other names here these are plain character pointers. Comparing two of them with ==
  // compares addresses, so compare the text instead.
  struct Tag {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* ALLY = "Ally";
  };
  struct Sound {
    struct BGM {
      static constexpr const char* FOREST = "Forest";
      static constexpr const char* CAMP_BGM = "CampBGM";
    };
  };

  static constexpr float PLAYER_MOVING_ENERGY_ADDITION = 0.05f;
  static constexpr float VIAL_RECOVER_HP_PERCENTAGE = 0.3f;
  static constexpr float COIN_INHALATION_RANGE = 2.0f;
  static constexpr float COIN_INHALATION_SPEED = 10.0f;
  static constexpr float COIN_INHALATION_ALL_SPEED = 20.0f;
  static constexpr int WEAPON_MAX_LEVEL = 3;
  static constexpr int STATUE_MAX_LEVEL = 35;
  static constexpr float COMBAT_PARAM_A = 10.0f;
  static constexpr float COMBAT_PARAM_B = 2.0f;
  static constexpr const char* QUEST_VERSION = "4";
  static constexpr int CAMP_CHALLENGE_MAX_COUNT = 3;
  static constexpr int CAMP_REFRESH_TIME = 60;
  static constexpr float OPEN_CAMP_OBTAIN_SPECIAL_LOOTS_PROB = 0.3f;
  static constexpr float TOWER_PREPARE_TIME = 3.0f;
  static constexpr float TOWER_GIVE_UP_TIME = 6.0f;
  static constexpr int ALLY_PACKAGE_CAPACITY_MULTIPLIER = 2;
  static constexpr float ALLY_RATE = 0.05f;
  static constexpr float RESOURCE_GOLD_PROB = 0.015f;
  // Share of the base damage added for each player level above 1; at level 21 the bonus reaches
  // 100 percent and the damage is doubled.
  static constexpr float TOOL_GROWTH_DAMAGE = 0.05f;
  static constexpr float FACTORY_ADD_TIME_WATCH_AD = 300.0f;
  static constexpr float TOMB_REFRESH_INTERVAL = 60.0f;
  static constexpr float MOUNT_REFRESH_INTERVAL = 120.0f;
  static constexpr float AD_RESOURCE_REFRESH_INTERVAL = 120.0f;
  static constexpr float CAMERA_FOLLOW_SPEED = 10.0f;
  static constexpr int FACTORY_GEN_PRODUCT_INTERVAL = 5;
  static constexpr int FACTORY_GEN_PRODUCT_OFFLINE_INTERVAL = 300;
  static constexpr float WAREHOUSE_OFFLINE_COEFFICIENT = 1.0f;
  static constexpr float WAREHOUSE_OFFLINE_TIME = 300.0f;

  static constexpr engine::Vec3 PLAYER_REBORN_POS{0, 0, -4.5f};
  static constexpr engine::Vec3 PLAYER_INIT_POS{0, 0, -8};
  // Leaves out None, so a loop over it meets real careers only. The size is part of the type and
  // has to grow with the list.
  static constexpr std::array<CareerType, 3> AllHumanCareerTypes{CareerType::Warrior, CareerType::Hunter,
                                                                 CareerType::Worker};

  // A placement stored in data: position and rotation.
  struct TerrainLocationInfo {
    engine::Vec3 Position{0};
    // The real part comes first, so this default is the identity: a placement without a stored
    // rotation stands unturned.
    engine::Quat Rotation{1, 0, 0, 0};
  };

  // Any value that is not a listed weapon gives None, and so does Unarmed.
  static CareerType JudgeCareerWith(WeaponType weaponType);
  // Levels outside 1 to 3 give 2, which is less than the 3 of level 1.
  static float ToolBaseDamage(int toolLevel);
  static float GetResourceToolDamage(int toolLevel, int playerLevel);
  // The short text of a goods counter: 12345 reads "12.3K".
  static std::string DisplayCount(int64_t count);
  // One coin for each full 10,000 needed and at least 1: 9,999 gives 1 and 25,000 gives 2.
  static int OnceBasicConsumeCoin(int needCoin);
  // How much one tick of a held pay or collect action moves after `deltaMS` of holding.
  static int OnceConsumeCoin(int needCoin, int totalCoin, float deltaMS);

  // Gives the physics layers their names, so content can name them.
  static void RegisterLayers(engine::World& world);
  // Which bodies the game's trigger layers report.
  static void RegisterTriggerSight(const engine::World& world, engine::Physics& physics);
};

// These lines stand in the namespace that holds GameConstant because Boost.Describe finds
// descriptors through argument-dependent lookup. The text of a member is its identifier, so
// renaming one changes the string seen at run time, and a member left out of its list has no
// descriptor.
BOOST_DESCRIBE_ENUM(GameConstant::CareerType, None, Warrior, Hunter, Worker)
BOOST_DESCRIBE_ENUM(GameConstant::WeaponType, Unarmed, Bow, Crossbow, Gun, Sword, Spear, Hammer, Ax)
BOOST_DESCRIBE_ENUM(GameConstant::DebuffType, None, Vertigo, SlowDown, BeatOff)
BOOST_DESCRIBE_ENUM(GameConstant::Camp, Ally, Neutral, Enemy)
BOOST_DESCRIBE_ENUM(GameConstant::SkillSegmentType, Projectle, SingleArea, Dash, ThrowingObject, SingleRect,
                    ArrowRain)
BOOST_DESCRIBE_ENUM(GameConstant::CreatureBelonging, None, Camp, OpenCamp, Arena, Tower, EndlessTrial)
BOOST_DESCRIBE_ENUM(GameConstant::SkillAbilityType, NormalAttack, MasterStroke)
BOOST_DESCRIBE_ENUM(GameConstant::ResourceType, Tree, Stone)
BOOST_DESCRIBE_STRUCT(GameConstant::TerrainLocationInfo, (), (Position, Rotation))
