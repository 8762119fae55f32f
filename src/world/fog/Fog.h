#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Index2.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/containers/OffSetArray2.h"

namespace engine {
class ParticleSystem;
}
struct FogSO;

// The fog over unexplored ground, on 4 m cells. Each fogged cell in view shows one pooled
// puff; the cells around the player are revealed for good, and what is left is saved.
class Fog : public engine::Component {
 public:
  struct Keys {
    static constexpr const char* FOG_SAVED_KEY = "FOG_SAVED_KEY";
    static constexpr const char* INTERVAL_SAVED_KEY = "INTERVAL_SAVED_KEY";
  };
  // One fogged cell: its puff while it shows one, and the puff's height.
  struct FogArea {
    engine::Handle<engine::ParticleSystem> fog;
    float height = 0;
  };

  // The puff template.
  std::string singleFog;

  // The saved fog, or the fog of a new game when nothing readable is stored.
  void Load2();
  void Load2(const FogSO& data);
  // From the camera rig and the player of the running game.
  void UpdateFog2();
  // Without a rig or a player only the fading puffs are recycled.
  void UpdateFog2(std::optional<engine::Vec3> rigRoot, std::optional<engine::Vec3> player);
  void Save() const;
  // Every puff fades and every cell is revealed.
  void ClearAllFog();
  // A patch of puffs that fades after `duration` seconds; neither saved nor revealed.
  void ShowTempFog(engine::Vec3 pos, float width, float height, float duration);

  int FogCount() const { return fogCount; }
  bool IsFogged(Index2 cell) const { return fogArray2.Get(cell.X, cell.Y) != nullptr; }
  size_t ShownCount() const { return activeAreas.size(); }
  size_t PooledCount() const { return pool.size(); }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

  BOOST_DESCRIBE_CLASS(Fog, (engine::Component), (singleFog), (), ())

 private:
  struct ByIndex {
    bool operator()(Index2 a, Index2 b) const { return a.X != b.X ? a.X < b.X : a.Y < b.Y; }
  };
  using Puff = engine::Handle<engine::ParticleSystem>;

  void BuildFromCells(const std::vector<Index2>& cells, const FogSO& data);
  void AddFogArea2(Index2 cell, const FogSO& data);
  engine::ParticleSystem& GetFog();
  void ReturnFog(engine::ParticleSystem& puff, bool fade);
  void Reveal(Index2 cell);

  std::deque<Puff> stoppingFogs;
  std::deque<Puff> pool;
  std::vector<Puff> tempFogList;
  int fogCount = 0;
  std::vector<Index2> disActive;
  std::map<Index2, std::shared_ptr<FogArea>, ByIndex> activeAreas;
  OffSetArray2<std::shared_ptr<FogArea>> fogArray2;
  bool loaded_ = false;
  bool shownOnce_ = false;
};
