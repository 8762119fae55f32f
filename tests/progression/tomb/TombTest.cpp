#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "combat/CreatureManager.h"
#include "combat/hat/Hat.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/tomb/TombManager.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"

namespace {

using C = GameConstant::CareerType;
using Tomb = TombManager::TombModel;
using json = nlohmann::json;

// The set is copied into the lambda, so the predicate stays valid after the argument is gone.
TombManager::IsBuilt Built(std::set<C> houses) {
  return [houses](C career) { return houses.contains(career); };
}

TEST(TombChoice, ATombOffersTheOtherCareersWhoseHouseStandsAndAfterATakenHatTheNextOneInTheCycle) {
  const std::set<C> all{C::Warrior, C::Hunter, C::Worker};
  EXPECT_EQ(Tomb::Candidates(C::Warrior, Built({C::Warrior})), std::vector<C>{});
  EXPECT_EQ(Tomb::Candidates(C::Worker, Built(all)), (std::vector<C>{C::Warrior, C::Hunter}));
  // With no career yet there is nothing to leave out, so every built house counts.
  EXPECT_EQ(Tomb::Candidates(C::None, Built({C::Hunter, C::Worker})), (std::vector<C>{C::Hunter, C::Worker}));

  const struct {
    C taken;
    std::set<C> houses;
    C offered;
  } cases[] = {
      {C::Warrior, all, C::Hunter},
      {C::Hunter, all, C::Worker},
      {C::Worker, all, C::Warrior},
      // The hunter's house is missing: skipped.
      {C::Warrior, {C::Warrior, C::Worker}, C::Worker},
      // No other house: the career just taken comes back.
      {C::Warrior, {C::Warrior}, C::Warrior},
      {C::Hunter, {C::Hunter}, C::Hunter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.taken));
    EXPECT_EQ(Tomb::NextOffered(c.taken, Built(c.houses)), c.offered);
  }
  // A hero without a career enters the cycle at its first member.
  EXPECT_EQ(Tomb::GetNextType(C::None), C::Warrior);
}

// These must agree with the id prefix searched for in TheTomb, which spells the same position with
// two decimals.
constexpr float kTombX = -46, kTombZ = 20;

class Tombs : public DriverFixture {
 protected:
  static Tomb* TheTomb() {
    for (const auto& [id, model] : TombManager::Instance()->TombModelDict())
      if (id.starts_with("Tomb@-46.00,20.00")) return model.get();
    return nullptr;
  }
  static C Career() { return CurrentPlayer()->Model()->CareerType(); }
  // Reads the position, pushes the stick along the remaining offset and repeats. It gives up
  // silently after 40 pushes, so a blocked path shows only in the caller's later checks.
  static void WalkTo(drive::Driver& driver, float x, float z, float near) {
    for (int step = 0; step < 40; ++step) {
      const json at = Run(driver, "state")["player"]["position"];
      const float dx = x - at[0].get<float>(), dz = z - at[2].get<float>();
      if (std::hypot(dx, dz) < near) return;
      Run(driver, fmt::format("stick {} {} 0.1", dx, dz));
    }
  }
  // Does nothing unless the environment names a folder, so ordinary runs write no pictures.
  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(driver, "shot " + std::string(folder) + "/" + name);
  }
};

// With the three career houses built, the hero walks into a tomb's hat twice: each time the
// career changes to the hat's and the tomb offers the next career of the cycle.
TEST_F(Tombs, WalkingIntoATombsHatGivesItsCareerAndTheTombOffersTheNextOne) {
  auto driver = MakeDriver();
  // All three houses are listed, so no career is skipped and GetNextType, which knows nothing of
  // houses, gives the right expectation below.
  Run(*driver, R"(pref QK.VW.CBS.RMK {"WarriorHouse": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}, )"
               R"("HunterHouse": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}, )"
               R"("WorkerHouse": {"u_l": 1, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, "wait 2.5");
  Run(*driver, fmt::format("teleport {} 0 {}", kTombX + 1.5f, kTombZ - 3));
  Run(*driver, "wait 0.5");
  Tomb* tomb = TheTomb();
  ASSERT_NE(tomb, nullptr);
  ASSERT_NE(tomb->ShownHat(), nullptr);
  Shot(*driver, "tomb.png");
  for (int take = 0; take < 2; ++take) {
    // Read before the walk, because taking the hat moves the tomb on to its next offer.
    const C offered = tomb->currentHatType;
    // If the offer equalled the present career, the career check below would pass without any hat
    // being taken.
    ASSERT_NE(offered, Career());
    WalkTo(*driver, kTombX, kTombZ, 0.3f);
    Run(*driver, "wait 1.5");
    EXPECT_EQ(Career(), offered);
    EXPECT_EQ(tomb->currentHatType, Tomb::GetNextType(offered));
    ASSERT_NE(tomb->ShownHat(), nullptr);
    EXPECT_FALSE(tomb->ShownHat()->IsPuttedOn());
    // Back to the starting spot, about 3.4 away, so the second take is again a walk into the hat.
    Run(*driver, fmt::format("teleport {} 0 {}", kTombX + 1.5f, kTombZ - 3));
    Run(*driver, "wait 0.3");
  }
  Shot(*driver, "tomb_after.png");
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

}  // namespace
