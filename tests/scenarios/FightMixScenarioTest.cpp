#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "DriverFixture.h"
#include "FightMoves.h"
#include "app/Game.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/DoorPresenter.h"
#include "engine/Context.h"
#include "engine/audio/AudioSystem.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"

// What a player hears in the thick of a walled camp's waves, with the camp's music on: every
// blow, arrow, death and coin mixed together stays under full scale.
namespace {

class FightMixScenario : public DriverFixture {};

TEST_F(FightMixScenario, AWalledCampsWavesMixUnderFullScale) {
  auto driver = MakeDriver();
  fight_moves::ArmAsWarrior(*driver);
  engine::AudioSystem& audio = driver->GetGame().Ctx().GetAudio();
  ASSERT_TRUE(audio.IsSilent());
  CampPresenter* camp = GameCenter::Instance()->GetCampManager().GetCamp("Camp_1_1");
  ASSERT_NE(camp, nullptr);
  Run(*driver, "teleport 79 8 59.5");
  Run(*driver, "wait 1.5");
  fight_moves::WalkTo(*driver, 79, 66);
  ASSERT_FALSE(camp->FirstDoor()->IsOpen());
  audio.ResetMixPeak();
  for (int round = 0; round < 8 && camp->CurCampSo() && camp->CurCampSo()->CampLevel == "1"; ++round) {
    fight_moves::FightOut(*driver, "Camp_1_1", 20);
    Run(*driver, "wait 1.5");
  }
  ASSERT_NE(camp->CurCampSo(), nullptr);
  EXPECT_EQ(camp->CurCampSo()->CampLevel, "2") << "the level was fought out";
  const float peak = audio.MixPeak();
  std::cout << "fight mix peak " << 20 * std::log10(std::max(peak, 1e-6f)) << " dBFS\n";
  EXPECT_GT(peak, 0.05f) << "the fight was heard";
  EXPECT_LT(peak, 1.0f);
}

}  // namespace
