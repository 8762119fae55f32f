#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class CreatureContainer;
class LootsContainer;
class ProjectileContainer;
class ParticleContainer;
class HatContainer;
class TerrainContainer;
class TipContainer;

// The persistent holder of the seven object pools, made from the template the prefab centre
// names on first use.
class Containers : public engine::Component {
 public:
  // Made on first use and kept across scenes; null (with a logged error) once destroyed.
  static Containers* Instance();
  static bool IsNull();

  CreatureContainer* GetCreatureContainer() const;
  LootsContainer* GetLootsContainer() const;
  ProjectileContainer* GetProjectileContainer() const;
  ParticleContainer* GetParticleContainer() const;
  HatContainer* GetHatContainer() const;
  TerrainContainer* GetTerrainContainer() const;
  TipContainer* GetTipContainer() const;

  void OnDestroy() override;

 private:
  engine::Handle<CreatureContainer> creatureContainer;
  engine::Handle<LootsContainer> lootsContainer;
  engine::Handle<ProjectileContainer> projectileContainer;
  engine::Handle<ParticleContainer> particleContainer;
  engine::Handle<HatContainer> hatContainer;
  engine::Handle<TerrainContainer> terrainContainer;
  engine::Handle<TipContainer> tipContainer;

  BOOST_DESCRIBE_CLASS(Containers, (engine::Component), (), (),
                       (creatureContainer, lootsContainer, projectileContainer, particleContainer,
                        hatContainer, terrainContainer, tipContainer))
};
