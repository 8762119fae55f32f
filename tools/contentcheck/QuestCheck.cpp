/*
 * Plays through the quest table in order and reports rows the hero could not fulfil by the time
 * they come up. QuestRows checks each row against a Progress record of what earlier rows have
 * built, opened and cleared, then adds the row's own results to it. WalkMap answers whether a
 * place can be reached on foot, by a flood fill over a height grid that includes the crossings
 * built so far. Order matters throughout: a row is judged before its own effects are added.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>
#include <optional>

#include <boost/describe.hpp>

#include "ContentCheck.h"
#include "data/ConsType.h"
#include "data/GoodsType.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "foundation/utility/ParseWhole.h"
#include "progression/quest/QuestConstructionEffects.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameConstant.h"
#include "shell/data/SOCenter.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandLayout.h"
#include "world/island/IslandShape.h"

namespace contentcheck {

namespace {

using Item = QuestsManager::QuestItemModel;
using T = QuestType;
using engine::Vec2;

// Tests on which side of each edge the point lies; inside a convex quad the sides agree, whichever
// way the corners run. The corners must follow the outline. For the square (0,0), (2,0), (2,2),
// (0,2), the point (1,1) gives four positive products, while (3,1) gives 2 and then -2 and is
// outside.
bool InQuad(const std::vector<engine::Vec3>& quad, Vec2 p) {
  if (quad.size() != 4) return false;
  int sign = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a(quad[i].x, quad[i].z);
    const Vec2 b(quad[(i + 1) % 4].x, quad[(i + 1) % 4].z);
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    // A product of zero means the point is on the edge's line; it decides nothing, so points on
    // the border count as inside.
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

// Where the hero can walk: the island's ground on a 1 m grid, each step at most a stair high, and
// the crossings that stand.
class WalkMap {
 public:
  static constexpr float kStep = 1;
  static constexpr float kStair = 1;

  explicit WalkMap(const IslandLayout& layout) : layout_(layout) {
    layout.Shape().Bounds(min_, max_);
    // The margin gives cells to crossings that reach up to 4 units beyond the island's bounds.
    min_ -= Vec2(4);
    max_ += Vec2(4);
    // The extra cell covers the part cut off by the cast: bounds of 0 to 10 widen to -4 to 14 and
    // give 19 columns.
    width_ = static_cast<int>((max_.x - min_.x) / kStep) + 1;
    depth_ = static_cast<int>((max_.y - min_.y) / kStep) + 1;
    height_.resize(static_cast<size_t>(width_ * depth_));
    for (int z = 0; z < depth_; ++z)
      for (int x = 0; x < width_; ++x)
        height_[Index(x, z)] = layout.GroundHeight(Center(x, z).x, Center(x, z).y);
    for (const IslandSite& site : layout.Sites())
      if (site.quad.size() == 4) crossings_.push_back(&site);
  }

  // Every cell reachable from `from` with the given constructions standing.
  std::vector<bool> Reach(Vec2 from, const std::set<std::string>& built) const {
    // Marks the cells covered by standing crossings. They are walkable even where there is no
    // ground below.
    std::vector<bool> deck(height_.size(), false);
    for (const IslandSite* crossing : crossings_) {
      if (!built.count(crossing->name)) continue;
      for (int z = 0; z < depth_; ++z)
        for (int x = 0; x < width_; ++x)
          if (InQuad(crossing->quad, Center(x, z))) deck[Index(x, z)] = true;
    }
    std::vector<bool> reached(height_.size(), false);
    std::deque<size_t> open;
    // Seeds the fill at the closest walkable cell. If there is none within 3 units, nothing is
    // added and the fill may stay empty.
    const auto start = [&](Vec2 p) {
      const std::optional<size_t> cell = Nearest(p, deck);
      if (cell && !reached[*cell]) {
        reached[*cell] = true;
        open.push_back(*cell);
      }
    };
    start(from);
    const IslandSite* portals[2] = {layout_.FindSite(ConstructionManager::Keys::WARP_PORTAL_0),
                                    layout_.FindSite(ConstructionManager::Keys::WARP_PORTAL_1)};
    bool portalsUsed = false;
    const bool portalsStand =
        portals[0] && portals[1] && built.count(portals[0]->name) && built.count(portals[1]->name);
    // Runs the fill once, and a second time if the portals open up new ground. `reached` is kept
    // between the two, so the result is the union of both sides.
    for (;;) {
      while (!open.empty()) {
        const size_t cell = open.front();
        open.pop_front();
        // Reverses Index: with 19 columns, cell 40 is x 2, z 2.
        const int x = static_cast<int>(cell) % width_;
        const int z = static_cast<int>(cell) / width_;
        // Steps go to the four direct neighbours only, so the hero cannot slip diagonally between
        // two blocked cells.
        const int dx[] = {1, -1, 0, 0};
        const int dz[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
          const int nx = x + dx[k];
          const int nz = z + dz[k];
          if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
          const size_t next = Index(nx, nz);
          if (reached[next] || !Walkable(cell, next, deck)) continue;
          // Marked when queued and not when taken out, so a cell enters the queue only once.
          reached[next] = true;
          open.push_back(next);
        }
      }
      // A standing pair of portals takes the hero from either to the other.
      if (!portalsStand || portalsUsed) break;
      // Ends the loop after the next fill; one hop is enough, as there is a single pair.
      portalsUsed = true;
      const bool near0 = Reached(reached, Flat(portals[0]->position), 4);
      const bool near1 = Reached(reached, Flat(portals[1]->position), 4);
      // With both ends reached a hop adds nothing, and with neither reached the hero cannot use
      // the pair.
      if (near0 == near1) break;
      start(Flat((near0 ? portals[1] : portals[0])->position));
    }
    return reached;
  }

  // Whether any reached cell lies within `radius` of `p`.
  bool Reached(const std::vector<bool>& reached, Vec2 p, float radius) const {
    // Half the width of the square of cells searched, rounded up generously: a radius of 3
    // searches 4 cells to each side. The distance test below then cuts the square to a circle.
    const int r = static_cast<int>(radius / kStep) + 1;
    const int cx = static_cast<int>((p.x - min_.x) / kStep);
    const int cz = static_cast<int>((p.y - min_.y) / kStep);
    for (int z = cz - r; z <= cz + r; ++z)
      for (int x = cx - r; x <= cx + r; ++x) {
        // Places near or beyond the grid's border are allowed; only the cells that exist are
        // looked at.
        if (x < 0 || z < 0 || x >= width_ || z >= depth_) continue;
        if (reached[Index(x, z)] && glm::distance(Center(x, z), p) <= radius) return true;
      }
    return false;
  }

  // The map is seen from above, so a Vec2's y holds the world's z throughout this file.
  static Vec2 Flat(engine::Vec3 p) { return {p.x, p.z}; }

 private:
  // Cells are stored row by row along x; callers must keep x and z inside the grid.
  size_t Index(int x, int z) const { return static_cast<size_t>(z * width_ + x); }
  Vec2 Center(int x, int z) const {
    return min_ + Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f) * kStep;
  }
  // Deck cells come first because the grid stores no height for a crossing: stepping onto one, or
  // from one onto ground, skips the stair test. Between ground cells, 2.0 to 2.8 is a step and 2.0
  // to 3.5 is a wall.
  bool Walkable(size_t from, size_t to, const std::vector<bool>& deck) const {
    if (deck[to]) return true;
    if (!height_[to]) return false;
    if (deck[from]) return true;
    return height_[from] && std::abs(*height_[from] - *height_[to]) <= kStair;
  }
  std::optional<size_t> Nearest(Vec2 p, const std::vector<bool>& deck) const {
    std::optional<size_t> best;
    // Also the search limit: a cell 3 units away or more is never taken. On a tie the first cell
    // in scan order wins.
    float bestDistance = 3;
    for (int z = 0; z < depth_; ++z)
      for (int x = 0; x < width_; ++x) {
        const size_t cell = Index(x, z);
        if (!height_[cell] && !deck[cell]) continue;
        const float d = glm::distance(Center(x, z), p);
        if (d < bestDistance) {
          bestDistance = d;
          best = cell;
        }
      }
    return best;
  }

  const IslandLayout& layout_;
  Vec2 min_{0}, max_{0};
  int width_ = 0, depth_ = 0;
  // Empty where the island has no ground.
  std::vector<std::optional<float>> height_;
  // Points into the layout's site list, which must outlive the map.
  std::vector<const IslandSite*> crossings_;
};

// What the chain has made of the world by the time a row becomes current.
struct Progress {
  std::set<std::string> revealed;  // their price boards are shown
  std::set<std::string> built;
  // Constructions whose dialog a finished quest has opened; it is consulted only for those in
  // enabledOnlyByQuests_.
  std::set<std::string> enabled;
  bool homeReached = false;               // the prologue is over: the hero stands at home
  std::map<std::string, int> campLevels;  // the highest level of each camp cleared
};

class QuestRows {
 public:
  explicit QuestRows(Checker& check)
      : check_(check),
        data_(SOCenter::Instance()),
        layout_(IslandLayout::Instance()),
        walk_(layout_),
        file_(check.FileOf("tables/QuestSOCenter")) {
    // Constructions unlocked from the start count as shown and standing before the first row.
    for (const auto& [id, construction] : Constructions())
      if (construction.MetaModel.AutoUnlocked) {
        progress_.revealed.insert(id);
        progress_.built.insert(id);
      }
    // Gathers what any quest effect enables. Only these must wait for their dialog; other
    // constructions are usable as soon as they stand.
    for (const QuestConstructionEffects& effect : QuestConstructionEffects::All())
      for (const char* id : effect.enabled) enabledOnlyByQuests_.insert(id);
    // Added by hand because Finish opens the portals on a portal's build, apart from the quest
    // effects.
    enabledOnlyByQuests_.insert(ConstructionManager::Keys::WARP_PORTAL_0);
    enabledOnlyByQuests_.insert(ConstructionManager::Keys::WARP_PORTAL_1);
  }

  void CheckAll() {
    for (const auto& [id, row] : data_.QuestSoCenter().QuestMetaModels) {
      CheckRow(id, row);
      // Runs even when the row failed its check, so one bad row does not bring a trail of findings
      // in the rows that build on it.
      Finish(id, row);
    }
  }

 private:
  const engine::OrderedMap<std::string, ConstructionItemModel>& Constructions() const {
    return data_.ConstructionBuildingSoCenter().ConstructionItemModelDict;
  }

  void Fail(const std::string& id, const std::string& what) {
    check_.Add(Fault::Quest, file_, "/QuestMetaModels/" + id + "/QuestParam", what);
  }

  std::optional<Vec2> SiteOf(const std::string& name) const {
    if (const IslandSite* site = layout_.FindSite(name)) return WalkMap::Flat(site->position);
    return std::nullopt;
  }

  // The hero can walk to `p` from where the chain has left it.
  Vec2 Start() const {
    // Until the prologue ends, walks start from the early position, so places near home may still
    // be out of reach.
    return progress_.homeReached ? WalkMap::Flat(GameConstant::PLAYER_INIT_POS)
                                 : WalkMap::Flat(QuestsManager::Consts::PlayerEarlyAccessBeginningPosition);
  }

  bool CanWalkTo(Vec2 p, float radius = 3) {
    const Vec2 from = Start();
    // A walk depends only on the starting point and the built set, so these form the cache key.
    // The set is sorted, so equal sets give equal text. The key begins with "true" or "false" and
    // thus never equals the empty initial one, which makes the first call fill the cache.
    const std::string key = fmt::format("{}{}", progress_.homeReached, fmt::join(progress_.built, ","));
    if (key != reachKey_) {
      reach_ = walk_.Reach(from, progress_.built);
      reachKey_ = key;
    }
    return walk_.Reached(reach_, p, radius);
  }

  void NeedsReach(const std::string& id, const std::string& what, std::optional<Vec2> at) {
    // An empty position means that the name was not found on the island, which is reported apart
    // from a place that is merely out of reach.
    if (!at) return Fail(id, what + " stands at no place of the island");
    if (!CanWalkTo(*at))
      Fail(id, what + " stands where the hero cannot walk by then" + CrossingsTowards(*at));
  }

  // The crossings that would lead to `p`, each on its own, for the message.
  std::string CrossingsTowards(Vec2 p) const {
    const Vec2 from = Start();
    std::vector<std::string> helps;
    // Tries each unbuilt crossing that has a construction record, with a full fill for each. That
    // is costly, but it happens only once a row has failed. A place that needs two new crossings
    // at once ends up with the "no single crossing" message.
    for (const IslandSite& site : layout_.Sites()) {
      if (site.quad.size() != 4 || progress_.built.count(site.name) || !Constructions().Find(site.name))
        continue;
      std::set<std::string> built = progress_.built;
      built.insert(site.name);
      if (walk_.Reached(walk_.Reach(from, built), p, 3)) helps.push_back(site.name);
    }
    if (helps.empty()) return ": no single crossing leads there";
    return fmt::format(": an earlier row must build {}", fmt::join(helps, " or "));
  }

  // A construction the row needs standing, and with its dialog open to the hero.
  void NeedsUsable(const std::string& id, const std::string& construction, const std::string& why,
                   bool dialog = true) {
    // The tests run from unknown to not built to dialog closed, and the first that fails is the
    // only one reported.
    if (!Constructions().Find(construction))
      return Fail(id, fmt::format("no construction \"{}\"", construction));
    if (!progress_.built.count(construction))
      Fail(id, fmt::format("{} needs {}, which no earlier row builds", why, construction));
    else if (dialog && enabledOnlyByQuests_.count(construction) && !progress_.enabled.count(construction))
      Fail(id, fmt::format("{} needs the dialog of {}, which no earlier quest opens", why, construction));
  }

  void CheckConstruction(const std::string& id, const std::string& construction) {
    if (!Constructions().Find(construction))
      return Fail(id, fmt::format("no construction \"{}\"", construction));
    // Crossings are judged by their corners, since their middle may lie where there is no ground
    // until they are built. Other constructions are judged by the site's position.
    const IslandSite* site = layout_.FindSite(construction);
    if (site && site->quad.size() == 4) {
      // A crossing is built from either end.
      for (const engine::Vec3& corner : site->quad)
        if (CanWalkTo(WalkMap::Flat(corner), 2.5f)) return;
      return Fail(id, construction + " has neither end where the hero can walk by then");
    }
    NeedsReach(id, construction, SiteOf(construction));
  }

  void CheckRow(const std::string& id, const QuestMetaModel& row) {
    const std::string& p = row.QuestParam;
    // Empty when the parameter is not a whole number; the cases that need a number must test it
    // before use.
    const std::optional<int> number = ParseWhole<int>(p);
    switch (row.QuestType) {
      case T::TryBuildConstruction:
      case T::BuildConstruction:
        CheckConstruction(id, p);
        break;
      case T::TryUpgradeConstruction:
      case T::UpgradeConstruction:
        NeedsUsable(id, p, "an upgrade");
        // An unknown name was already reported by the line above; the test avoids a second finding
        // for it.
        if (Constructions().Find(p)) CheckConstruction(id, p);
        break;
      case T::ChangeCareer: {
        // Careers run from 1 to 3. Returning here also keeps an invalid value from being cast and
        // turned into a house name.
        if (!number || *number < 1 || *number > 3) return Fail(id, fmt::format("no career {}", p));
        const std::string house = ConstructionManager::ConsID(static_cast<GameConstant::CareerType>(*number));
        // The hat stand needs no dialog.
        NeedsUsable(id, house, "a career's hat", false);
        CheckConstruction(id, house);
        break;
      }
      case T::TryUpgradeWeapon:
      case T::UpgradeWeapon:
      case T::ChangeWeapon: {
        // The -1 only gives the cast a value when nothing was parsed; the test of `number` below
        // rejects that case in any event.
        const auto weapon = static_cast<GameConstant::WeaponType>(number.value_or(-1));
        // Gives null for a value that has no described enumerator, which is how unknown weapon
        // numbers are caught.
        const char* name = boost::describe::enum_to_string(weapon, nullptr);
        if (!number || !name || weapon == GameConstant::WeaponType::Unarmed)
          return Fail(id, fmt::format("no weapon type {}", p));
        const std::string house = ConstructionManager::ConsID(GameConstant::JudgeCareerWith(weapon));
        // Changing a weapon, like changing a hat, needs the house but not its dialog; the two
        // upgrade types need both.
        NeedsUsable(id, house, fmt::format("the {}", name), row.QuestType != T::ChangeWeapon);
        CheckConstruction(id, house);
        break;
      }
      case T::PutInResource:
        NeedsUsable(id, p, "putting goods in");
        break;
      case T::GetResource:
        // Only planks and rocks are tied to a factory here; other goods, or a parameter that is no
        // number, pass without a check.
        if (number && static_cast<GoodsType>(*number) == GoodsType::Plank)
          NeedsUsable(id, "WoodFactory", "planks");
        if (number && static_cast<GoodsType>(*number) == GoodsType::Rock)
          NeedsUsable(id, "StoneFactory", "rocks");
        break;
      case T::ExploreOpenCamp:
      case T::ClearOpenCamp:
      case T::OpenTreasure: {
        if (!data_.OpenCampSoCenter().GetOpenCampInfoSo(p))
          return Fail(id, fmt::format("no open camp \"{}\"", p));
        const auto at = Item::JudgeCampJudgeGuidePosition(p);
        NeedsReach(id, p, at ? std::optional(WalkMap::Flat(*at)) : std::nullopt);
        break;
      }
      case T::ExploreCamp:
      case T::ClearCamp: {
        // The parameter "A,2" means camp "A" at level 2, and its record is looked up as "A_2".
        const size_t comma = p.find(',');
        const std::string camp = p.substr(0, comma);
        if (comma == std::string::npos || !ParseWhole<int>(p.substr(comma + 1)) ||
            !data_.CampSoCenter().GetCampSo(camp + "_" + p.substr(comma + 1)))
          return Fail(id, fmt::format("no camp level \"{}\" (\"id,level\")", p));
        const auto at = Item::JudgeCampJudgeGuidePosition(camp);
        NeedsReach(id, camp, at ? std::optional(WalkMap::Flat(*at)) : std::nullopt);
        // A camp offers its levels one after another.
        const int level = *ParseWhole<int>(p.substr(comma + 1));
        const auto cleared = progress_.campLevels.find(camp);
        // Clearing level 3 needs level 2 cleared by an earlier row, while level 1 needs nothing.
        // Rows that only explore a camp are not held to this order.
        if (row.QuestType == T::ClearCamp && level >= 2 &&
            (cleared == progress_.campLevels.end() || cleared->second < level - 1))
          Fail(id, fmt::format("{} offers level {} only after level {}, which no earlier row clears", camp,
                               level, level - 1));
        break;
      }
      case T::ExploreTowerCamp:
      case T::ClearTowerCamp:
        // Looking up level 1 is enough to tell whether the tower exists.
        if (!data_.TowerSoCenter().GetTowerInfo(p, 1)) return Fail(id, fmt::format("no tower \"{}\"", p));
        NeedsReach(id, p, SiteOf(p));
        break;
      case T::ExploreBoss:
      case T::ClearBoss:
        if (!data_.ArenaSoCenter().GetArenaInfoSo(p)) return Fail(id, fmt::format("no arena \"{}\"", p));
        NeedsReach(id, p, SiteOf(p));
        break;
      case T::InviteVillager:
        if (!ConstructionBuildingSoCenter::DefaultWareHouseStorageDict().Find(p))
          return Fail(id, fmt::format("no warehouse \"{}\"", p));
        NeedsReach(id, p, SiteOf(p));
        break;
      case T::ExplorePlacePosition:
      case T::ExploreSpecificPosition:
        // Only the named spots of the game are ever reached or marked.
        if (const auto at = Item::JudgePosition(p))
          NeedsReach(id, p, WalkMap::Flat(*at));
        else
          Fail(id, fmt::format("\"{}\" is no spot the game knows: the row could never finish", p));
        break;
      // The remaining quest types name nothing that is checked here.
      default:
        break;
    }
  }

  // What a finished row leaves standing, shown and usable.
  void Finish(const std::string& id, const QuestMetaModel& row) {
    switch (row.QuestType) {
      case T::TryBuildConstruction:
      case T::BuildConstruction:
      case T::TryUpgradeConstruction:
      case T::UpgradeConstruction:
        // An upgrade row also marks its construction as built, so if it was missing, only this row
        // is reported and not the later ones that need it.
        progress_.revealed.insert(row.QuestParam);
        progress_.built.insert(row.QuestParam);
        // A portal's build opens both ends.
        if (const ConstructionItemModel* item = Constructions().Find(row.QuestParam);
            item && item->MetaModel.ConsType == ConsType::WrapPortal) {
          for (const char* portal :
               {ConstructionManager::Keys::WARP_PORTAL_0, ConstructionManager::Keys::WARP_PORTAL_1})
            progress_.enabled.insert(portal);
          progress_.revealed.insert(ConstructionManager::Keys::WARP_PORTAL_0);
        }
        break;
      case T::UserFallDownFromBridge:
        // Moves the start of later walks to the home position, which also changes the cache key in
        // CanWalkTo.
        progress_.homeReached = true;
        break;
      case T::ClearCamp: {
        const size_t comma = row.QuestParam.find(',');
        const std::optional<int> level =
            comma == std::string::npos ? std::nullopt : ParseWhole<int>(row.QuestParam.substr(comma + 1));
        // A camp seen for the first time starts at 0. Taking the maximum keeps a later row for a
        // lower level from undoing progress: after 3, clearing 1 leaves 3.
        int& cleared = progress_.campLevels[row.QuestParam.substr(0, comma)];
        if (level) cleared = std::max(cleared, *level);
        break;
      }
      default:
        break;
    }
    // Applied after the switch and before the price loop below, so that constructions revealed by
    // this quest are covered by that loop too.
    if (const QuestConstructionEffects* effect = QuestConstructionEffects::Of(id)) {
      for (const char* construction : effect->revealed) progress_.revealed.insert(construction);
      for (const char* construction : effect->enabled) progress_.enabled.insert(construction);
    }
    // A construction shown with nothing to pay stands at once (the home portal).
    for (const std::string& shown : progress_.revealed)
      if (const ConstructionItemModel* item = Constructions().Find(shown)) {
        // No price record and an empty price are treated alike. Running over all revealed names
        // again is harmless, since inserting into a set twice changes nothing.
        const auto* price = item->BuildPrice();
        if (!price || price->Empty()) progress_.built.insert(shown);
      }
  }

  Checker& check_;
  const SOCenter& data_;
  const IslandLayout& layout_;
  // Built from layout_ and therefore declared after it, because members are initialised in the
  // order of declaration.
  WalkMap walk_;
  std::string file_;
  Progress progress_;
  std::set<std::string> enabledOnlyByQuests_;
  std::string reachKey_;
  // The reachable cells that belong to reachKey_; the two must be updated together.
  std::vector<bool> reach_;
};

}  // namespace

void CheckQuests(Checker& check) {
  // QuestRows is created inside the guard because its constructor already fetches the tables and
  // the layout. An exception ends the remaining rows, but findings made up to then are kept.
  check.Guard(Fault::Quest, check.FileOf("tables/QuestSOCenter"), [&] {
    QuestRows rows(check);
    rows.CheckAll();
  });
}

}  // namespace contentcheck
