/*
 * Settle builds the late village into a profile and quits; Settlement then opens such a profile in
 * a session of its own, times a stretch of frames by the statue and adds counts of what stands and
 * works there. The counts are taken from the live game, so the session must still be open.
 */
#include <algorithm>

#include "Measures.h"
#include "Session.h"
#include "economy/ally/WorkerAlly.h"
#include "economy/factory/FactoryModel.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/SOCenter.h"
#include "support/LateVillage.h"
#include "world/construction/ConstructionManager.h"

namespace bench {

void Settle(const std::filesystem::path& profile) {
  Session session(profile);
  session.Do("wait 3");
  BuildLateVillage();
  // Quitting through Do makes a failed quit throw, where the session's destructor would let it
  // pass.
  session.Do("quit");
}

nlohmann::json Settlement(const std::filesystem::path& profile, const std::filesystem::path& content,
                          const Scale& scale) {
  Session session(profile, content);
  session.Do("wait 3");
  // By the statue, where the houses, warehouses and factories stand round the hero.
  session.Teleport({0, 0, -8});
  session.Do("wait 10");
  FrameTimes frames;
  // Set after the waits, so the frames of loading and teleporting stay out of the figures.
  session.Time(&frames);
  // A quick run plays 3600 / 10 = 360 frames.
  session.Frames(scale.Frames(3600));
  session.Time(nullptr);
  ConstructionManager& constructions = GameCenter::Instance()->GetConstructionManager();
  int workers = 0;
  for (const WareHousePresenter* warehouse : constructions.GetAllBuiltWareHouse())
    workers += warehouse->Worker() != nullptr;
  int built = 0;
  // Goes through the constructions the content defines and counts those at level 1 or above.
  for (const auto& [id, item] : SOCenter::Instance().ConstructionBuildingSoCenter().ConstructionItemModelDict)
    built += constructions.ConsLevel(id) >= 1;
  int running = 0;
  for (const auto& [id, factory] : constructions.FactoryModelDict) running += factory.resourceCount > 0;
  nlohmann::json report = frames.Report();
  report["constructions"] = built;
  report["workers"] = workers;
  report["factories_stocked"] = running;
  return report;
}

}  // namespace bench
