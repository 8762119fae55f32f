#include <cstdlib>

#include "economy/ally/NPCPackage.h"
#include "economy/ally/WorkerAlly.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/scene/Object.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "world/construction/ConstructionManager.h"

namespace {

using Status = WarehouseStorageModel::BuildingStatus;

// The real game past the tutorial's hut: the worker career has its axe and the first
// warehouse's villager waits at home to be invited.
class Workers : public DriverFixture {
 protected:
  void Launch(const std::string& storage) {
    driver = MakeDriver();
    Run(*driver, R"(pref QK.VW.CBS.UWDK {"Ax":0})");
    Run(*driver, "pref QK.VW.CBS.WSK " + storage);
    Run(*driver, "wait 2");
  }
  WareHousePresenter& House() {
    auto* house = dynamic_cast<WareHousePresenter*>(
        GameCenter::Instance()->GetConstructionManager().GetConstructionPresenter("WareHouse_1"));
    EXPECT_NE(house, nullptr);
    return *house;
  }
  WarehouseStorageModel& Record() { return *House().StorageModel(); }
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(*driver, "shot " + std::string(folder) + "/" + name);
  }

  std::unique_ptr<drive::Driver> driver;
};

constexpr const char* kWaiting = R"({"WareHouse_1":{"w_id":"WareHouse_1","c_g_t":2,"c_s":0,"bs":1}})";

TEST_F(Workers, AnInvitedWorkerFollowsHomeHarvestsAndFillsItsWarehouseAcrossARestart) {
  Launch(kWaiting);
  Run(*driver, "teleport 1 0 -16");
  Run(*driver, "wait 1");
  WorkerAlly* worker = House().Worker();
  ASSERT_NE(worker, nullptr);
  Shot("worker_invite.png");
  Run(*driver, "tap InviteButton");
  Run(*driver, "wait 1.5");
  EXPECT_EQ(Record().CurrentBuildingStatus, Status::FollowPlayer);
  EXPECT_TRUE(worker->IsFollowingPlayer());

  // Led round the back and up to the warehouse's plot.
  Run(*driver, "stick 0 -1 1.0");
  const engine::Vec3 trailing = worker->GetObject().Position();
  EXPECT_LT(trailing.z, -17) << "the follower walks the player's path";
  Run(*driver, "stick 1 0 1.0");
  Run(*driver, "stick 0 1 1.0");
  Shot("worker_follow.png");
  Run(*driver, "give Wood 35");
  Run(*driver, "stick 1 0 0.55");
  Run(*driver, "wait 4");
  EXPECT_EQ(Record().CurrentBuildingStatus, Status::Built);

  // Out along its path to the grove, back with a full pack, and into the warehouse.
  Run(*driver, "wait 1");
  EXPECT_TRUE(worker->StartedWork());
  Run(*driver, "wait 30");
  EXPECT_EQ(worker->CurrentDestination()->Type, WorkerAlly::DestinationType::Resource);
  EXPECT_GT(worker->Package()->Count(), 0);
  Shot("worker_work.png");
  Run(*driver, "wait 240");
  const int stored = Record().CurrentStorage;
  EXPECT_GE(stored, NPCPackage::kCapacity);
  Run(*driver, "teleport 8.6 0 -16");
  Run(*driver, "wait 0.5");
  Shot("worker_warehouse.png");
  Run(*driver, "quit");
  driver.reset();

  // After a restart the worker is straight back at work and the stock is still there.
  driver = MakeDriver();
  Run(*driver, "wait 3");
  EXPECT_EQ(Record().CurrentBuildingStatus, Status::Built);
  EXPECT_GE(Record().CurrentStorage, stored);
  ASSERT_NE(House().Worker(), nullptr);
  EXPECT_TRUE(House().Worker()->StartedWork());
}

}  // namespace
