/*
 * Keeps a grid of fogged cells and lends particle puffs to those in the camera's view. Load2 fills
 * the grid from the saved text or the new-game data; UpdateFog2 then places puffs, reveals shown
 * cells near the player and takes puffs back from cells that left the view. Puffs come from GetFog
 * and go back through ReturnFog, either straight into the pool or by way of stoppingFogs while
 * they fade. fogCount must match the number of filled grid cells, since updates stop placing puffs
 * at zero.
 */
#include "world/fog/Fog.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "foundation/PlayerPrefs.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/SOCenter.h"
#include "world/fog/FogManager.h"
#include "world/island/IslandLayout.h"

BRISKTOR_COMPONENT(Fog);

namespace {

// Fading puffs play out this much faster.
constexpr float kFadeSpeed = 10;
// The fog around the start shows its full clouds at once; puffs that come into view later
// fade in.
constexpr float kPrewarmSeconds = 4;

// The stored fog as positions; nothing when the text is not a list of {"x", "z"} numbers.
std::optional<std::vector<FogPos>> ParseSaved(const std::string& text) {
  // With exceptions turned off, broken text parses to a discarded value, which is not an array and
  // so fails the next check.
  const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
  if (!saved.is_array()) return std::nullopt;
  std::vector<FogPos> positions;
  for (const nlohmann::json& item : saved) {
    // One malformed entry rejects the whole save, so a half-read fog is not used.
    if (!item.is_object() || !item.contains("x") || !item.contains("z") || !item["x"].is_number() ||
        !item["z"].is_number())
      return std::nullopt;
    positions.push_back({item["x"].get<float>(), item["z"].get<float>()});
  }
  return positions;
}

std::vector<Index2> CellsOf(const std::vector<FogPos>& positions) {
  std::vector<Index2> cells;
  cells.reserve(positions.size());
  for (const FogPos& p : positions) cells.push_back(FogSO::PosToIndex(p.Pos()));
  return cells;
}

// A saved point of a coarser grid stands for the square of 4 m cells it covered.
std::vector<Index2> CellsOfCoarse(const std::vector<FogPos>& positions, int interval) {
  const float d = static_cast<float>(interval - FogSO::INTERVAL) * 0.5f * 0.5f;
  // Squares of neighbouring points can share cells; the set keeps each cell once.
  std::set<std::pair<int, int>> cells;
  for (const FogPos& p : positions) {
    const Index2 from = FogSO::PosToIndex({p.x - d, 0, p.z - d});
    const Index2 to = FogSO::PosToIndex({p.x + d, 0, p.z + d});
    for (int x = from.X; x <= to.X; ++x)
      for (int y = from.Y; y <= to.Y; ++y) cells.emplace(x, y);
  }
  std::vector<Index2> result;
  for (const auto& [x, y] : cells) result.push_back({x, y});
  return result;
}

}  // namespace

void Fog::OnCreate() {
  if (GameCenter* root = GameCenter::Existing()) root->GetFogManager().Init(this);
}

void Fog::OnStart() {
  // A caller may already have run Load2 with its own data; loading again here would replace that
  // fog.
  if (!loaded_) Load2();
}

void Fog::OnUpdate(float) {
  UpdateFog2();
}

void Fog::OnDestroy() {
  if (!GameCenter::IsNotNull()) return;
  // Unregisters only if this fog is still the registered one, so a fog that took its place stays
  // registered.
  if (GameCenter* root = GameCenter::Instance(); root && root->GetFogManager().GetFog() == this)
    root->GetFogManager().Init(nullptr);
}

void Fog::Load2() {
  const FogSO& data = SOCenter::Instance().FogSO();
  const IslandLayout& island = IslandLayout::Instance();
  std::vector<XZCircular> sites;
  // A name the island does not know is skipped, and no clearing is made for it.
  for (const std::string& name : data.Layout.ClearSites)
    if (const IslandSite* site = island.FindSite(name))
      sites.emplace_back(site->position, data.Layout.SiteClearing);
  Load2(data.WithLayout([&island](float x, float z) { return island.GroundHeight(x, z); }, sites));
}

void Fog::Load2(const FogSO& data) {
  fogCount = 0;
  loaded_ = true;
  const std::string text = PlayerPrefs::GetString(Keys::FOG_SAVED_KEY);
  // Missing or unreadable text gives nullopt and leads to a new game's fog. A readable but empty
  // list is different: it means everything was revealed and must stay so.
  const std::optional<std::vector<FogPos>> saved = text.empty() ? std::nullopt : ParseSaved(text);
  if (!saved) {
    BuildFromCells(CellsOf(data.Fogs), data);
  } else if (saved->empty()) {
    fogArray2 = {};
  } else if (const int interval = PlayerPrefs::GetInt(Keys::INTERVAL_SAVED_KEY, 0);
             interval > FogSO::INTERVAL) {
    // The stored interval tells which grid the points were saved on. When it is absent it reads as
    // 0, so the points are taken as cells of the present grid.
    BuildFromCells(CellsOfCoarse(*saved, interval), data);
  } else {
    BuildFromCells(CellsOf(*saved), data);
  }
}

void Fog::BuildFromCells(const std::vector<Index2>& cells, const FogSO& data) {
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (const Index2& cell : cells) {
    minX = std::min(minX, cell.X);
    maxX = std::max(maxX, cell.X);
    minY = std::min(minY, cell.Y);
    maxY = std::max(maxY, cell.Y);
  }
  // With no cells the bounds would still be INT_MAX and INT_MIN, so an empty grid is made without
  // them. Otherwise the grid must span every cell before the first one is added.
  fogArray2 = cells.empty() ? OffSetArray2<std::shared_ptr<FogArea>>{}
                            : OffSetArray2<std::shared_ptr<FogArea>>(minX, maxX, minY, maxY);
  for (const Index2& cell : cells) AddFogArea2(cell, data);
}

void Fog::AddFogArea2(Index2 cell, const FogSO& data) {
  // A cell listed twice is added and counted once, which keeps fogCount equal to the number of
  // filled cells.
  if (fogArray2.Get(cell.X, cell.Y)) return;
  auto area = std::make_shared<FogArea>();
  area->height = data.GetHeightFromIndex(cell.X, cell.Y);
  fogArray2.Set(cell.X, cell.Y, std::move(area));
  ++fogCount;
}

void Fog::UpdateFog2() {
  engine::Object* root = CameraHelper::CameraRoot();
  PlayerPresenter* player = CurrentPlayer();
  UpdateFog2(root ? std::optional(root->Position()) : std::nullopt,
             player ? std::optional(player->GetObject().Position()) : std::nullopt);
}

void Fog::UpdateFog2(std::optional<engine::Vec3> rigRoot, std::optional<engine::Vec3> player) {
  // Fading puffs are checked oldest first, stopping at the first one still active; a later one
  // that finished sooner waits its turn. Handles whose puff is gone are dropped. This runs before
  // the early return below so that fades still end up in the pool after the last cell is revealed.
  while (!stoppingFogs.empty()) {
    engine::ParticleSystem* oldest = stoppingFogs.front().Get();
    if (oldest && oldest->GetObject().ActiveSelf()) break;
    if (oldest) pool.push_back(oldest);
    stoppingFogs.pop_front();
  }
  if (fogCount <= 0 || !rigRoot || !player) return;

  const engine::Vec3 r = *rigRoot;
  const float xd = CameraHelper::XDeltaMax();
  const Index2 from = FogSO::PosToIndex({r.x - xd, 0, r.z - (CameraHelper::ZCameraDeltaMin() + 10)});
  const Index2 to = FogSO::PosToIndex({r.x + xd, 0, r.z + CameraHelper::ZCameraDeltaMax()});
  const Index2 p = FogSO::PosToIndex(*player);

  for (int x = from.X; x <= to.X; ++x) {
    for (int y = from.Y; y <= to.Y; ++y) {
      // This copy keeps the area alive while Reveal removes it from the grid and from activeAreas.
      const std::shared_ptr<FogArea> area = fogArray2.Get(x, y);
      if (!area) continue;
      // The window is three cells wide and four deep, reaching one further towards low y: a player
      // in cell (5, 5) covers x 4 to 6 and y 3 to 6.
      const bool inWindow = x >= p.X - 1 && x <= p.X + 1 && y >= p.Y - 2 && y <= p.Y + 1;
      if (!inWindow) {
        // The cell already shows a puff, and a second one would orphan the first.
        if (area->fog) continue;
        engine::ParticleSystem& puff = GetFog();
        puff.GetObject().SetPosition(
            {static_cast<float>(FogSO::INTERVAL * x), area->height, static_cast<float>(FogSO::INTERVAL * y)});
        puff.Play();
        if (!shownOnce_) puff.Simulate(kPrewarmSeconds);
        area->fog = &puff;
        activeAreas[{x, y}] = area;
      } else if (engine::ParticleSystem* puff = area->fog.Get()) {
        // A cell in the window is revealed only if it is showing a puff. A fogged cell there
        // without one gets no puff and stays fogged for now.
        ReturnFog(*puff, true);
        area->fog = nullptr;
        Reveal({x, y});
      }
    }
  }

  // Set after the first full pass, so all puffs placed in that pass are prewarmed and later ones
  // are not.
  shownOnce_ = true;
  for (const auto& [cell, area] : activeAreas) {
    if (cell.X >= from.X && cell.X <= to.X && cell.Y >= from.Y && cell.Y <= to.Y) continue;
    // These cells are out of view, so the puff is switched off at once and can be reused without a
    // fade. The cell stays fogged and gets a puff again when it comes back into view.
    if (engine::ParticleSystem* puff = area->fog.Get()) ReturnFog(*puff, false);
    area->fog = nullptr;
    // Erasing from activeAreas inside the loop over it would invalidate the iterator, so the cells
    // are collected first and erased afterwards.
    disActive.push_back(cell);
  }
  for (const Index2& cell : disActive) activeAreas.erase(cell);
  disActive.clear();
}

void Fog::Reveal(Index2 cell) {
  // An emptied grid slot is what makes the reveal last, because Save writes only filled slots. The
  // caller must have returned the puff already, as nothing here does so.
  fogArray2.Set(cell.X, cell.Y, nullptr);
  --fogCount;
  activeAreas.erase(cell);
}

// Hands out an active puff at normal speed, from the pool if possible. The caller positions and
// plays it and must later give it to ReturnFog.
engine::ParticleSystem& Fog::GetFog() {
  while (!pool.empty()) {
    engine::ParticleSystem* pooled = pool.front().Get();
    pool.pop_front();
    if (!pooled) continue;
    pooled->GetObject().SetActive(true);
    // A puff that faded still has kFadeSpeed set from ReturnFog.
    pooled->simulationSpeed = 1;
    return *pooled;
  }
  engine::Object& made = engine::Context::Current().GetAssets().Instantiate(singleFog, &GetObject());
  engine::ParticleSystem* puff = made.GetInChildren<engine::ParticleSystem>(true);
  if (!puff) throw std::runtime_error("the fog puff template " + singleFog + " has no ParticleSystem");
  // A fading puff must switch itself off when done, or it never returns to the pool.
  puff->deactivateWhenDone = true;
  return *puff;
}

// Without a fade the puff is pooled immediately. With one it keeps playing out in stoppingFogs
// until its object switches itself off, and UpdateFog2 then pools it; pooling it sooner would let
// GetFog reuse a puff that is still visible.
void Fog::ReturnFog(engine::ParticleSystem& puff, bool fade) {
  if (!fade) {
    puff.GetObject().SetActive(false);
    pool.push_back(&puff);
    return;
  }
  puff.simulationSpeed = kFadeSpeed;
  puff.SetVelocity(engine::Vec3(0));
  puff.Stop();
  stoppingFogs.push_back(&puff);
}

void Fog::Save() const {
  // Before the fog has loaded there is nothing to write over the stored fog with.
  if (!loaded_) return;
  nlohmann::json positions = nlohmann::json::array();
  // Cells are written as world positions, index times interval, so cell 3 on the 4 m grid is
  // stored as 12. Load2 turns them back with PosToIndex.
  for (int x = fogArray2.xMin; x <= fogArray2.xMax; ++x)
    for (int y = fogArray2.yMin; y <= fogArray2.yMax; ++y)
      if (fogArray2.Get(x, y)) positions.push_back({{"x", FogSO::INTERVAL * x}, {"z", FogSO::INTERVAL * y}});
  PlayerPrefs::SetString(Keys::FOG_SAVED_KEY, positions.dump());
  // Must be stored together with the positions, since Load2 uses it to decide whether they need
  // splitting into finer cells.
  PlayerPrefs::SetInt(Keys::INTERVAL_SAVED_KEY, FogSO::INTERVAL);
}

void Fog::ClearAllFog() {
  // Puffs of temporary patches are not in activeAreas, so they stay until their own timer ends.
  for (const auto& [cell, area] : activeAreas)
    if (engine::ParticleSystem* puff = area->fog.Get()) ReturnFog(*puff, true);
  activeAreas.clear();
  fogArray2.Clear();
  fogCount = 0;
}

void Fog::ShowTempFog(engine::Vec3 pos, float width, float height, float duration) {
  std::vector<Puff> patch;
  // Both edges are included: a width and height of 8 give three steps each way, nine puffs in all.
  // The patch starts from pos and is not aligned to the fog cells.
  for (float x = pos.x - width / 2; x <= pos.x + width / 2; x += FogSO::INTERVAL) {
    for (float z = pos.z - height / 2; z <= pos.z + height / 2; z += FogSO::INTERVAL) {
      engine::ParticleSystem& puff = GetFog();
      puff.GetObject().SetPosition({x, pos.y, z});
      puff.Play();
      puff.Simulate(kPrewarmSeconds);
      tempFogList.push_back(&puff);
      patch.push_back(&puff);
    }
  }
  // The patch is captured by value because the local list is gone when the timer fires. Handles
  // are kept rather than pointers, so a puff destroyed meanwhile reads as null.
  engine::After(duration).BoundTo(*this).Do([this, patch] {
    for (const Puff& handle : patch) {
      const auto it = std::find(tempFogList.begin(), tempFogList.end(), handle);
      // A puff no longer listed as temporary is not returned, which keeps it from entering the
      // queues twice.
      if (it == tempFogList.end()) continue;
      tempFogList.erase(it);
      if (engine::ParticleSystem* puff = handle.Get()) ReturnFog(*puff, true);
    }
  });
}
