/*
 * Drives the sheep and birds in the running game and checks their animator states and positions.
 * Each test first calls Launch, which fills the shared driver that teleports, waits and
 * screenshots go through. Tests then change the scene directly through engine objects, and run a
 * short wait so that game time passes before they read the result.
 */
#include <cstdlib>
#include <set>

#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/animal/Animal.h"
#include "scenarios/DriverFixture.h"

namespace {

// The flock at Animals_1 grazes and wanders; the birds at Animals_2 take off when the hero comes close.
class Animals : public DriverFixture {
 protected:
  void Launch() {
    driver = MakeDriver();
    Run(*driver, "wait 2");
  }
  static engine::Object& Find(const char* path) {
    engine::Object* object = engine::Context::Current().GetWorld().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  static std::string StateOf(engine::Object& animal) {
    return animal.Get<engine::Animator>()->GetCurrentState(0).name;
  }
  void Teleport(engine::Vec3 at) {
    Run(*driver,
        "teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));
  }
  void Shot(const std::string& name) {
    // Without BRISKTOR_SHOTS set this does nothing, so no check may depend on a picture.
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(*driver, "shot " + std::string(folder) + "/" + name);
  }

  // Empty until Launch runs; Teleport and Shot dereference it.
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(Animals, ASheepPlaysOneOfItsTwoClipsEachTimeItIsEnabled) {
  Launch();
  engine::Object& sheep = Find("Animals/Animals_1/AnimalSheep_0");
  // A multiset keeps repeats, so count gives how often each clip came up.
  std::multiset<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    sheep.SetActive(false);
    Run(*driver, "wait 0.05");
    sheep.SetActive(true);
    Run(*driver, "wait 0.05");
    seen.insert(StateOf(sheep));
  }
  // The two counts add up to all 40 rounds only if no other state was ever seen.
  EXPECT_EQ(seen.count("Anim_1") + seen.count("Anim_2"), 40u);
  Teleport(sheep.Position() + engine::Vec3(1, 0, -4));
  Run(*driver, "wait 2");
  Shot("animals_sheep.png");
  // An even choice would give about 20 of each, so a floor of 8 tolerates chance but still catches
  // a clip that is rarely picked.
  EXPECT_GE(seen.count("Anim_1"), 8u);
  EXPECT_GE(seen.count("Anim_2"), 8u);
}

TEST_F(Animals, AWalkingSheepPlantsItsFeet) {
  Launch();
  engine::Object& sheep = Find("Animals/Animals_1/AnimalSheep_0");
  auto* animator = sheep.Get<engine::Animator>();
  // Enabling may have picked the other clip, so the walk is forced.
  animator->Play("Anim_2", 0);
  Run(*driver, "wait 0.1");
  engine::Object* walker = sheep.Find("Walker");
  engine::Object* leg = sheep.FindDescendant("legFL");
  ASSERT_TRUE(walker && leg);
  // One stride of the walk lasts 0.375 s with the foot down: the body moves on, the sole stays.
  animator->Play("Anim_2", 0, 0);
  // Samples are taken about 0.02 s and 0.32 s after the restart, both inside the 0.375 s stride.
  Run(*driver, "wait 0.02");
  const engine::Vec3 body = walker->Position();
  const engine::Vec3 sole = leg->TransformPoint({0, -0.34f, 0});
  Run(*driver, "wait 0.3");
  EXPECT_GT(glm::length(walker->Position() - body), 0.2f) << "the sheep walks";
  EXPECT_LT(glm::length(leg->TransformPoint({0, -0.34f, 0}) - sole), 0.02f)
      << "its planted foot does not slide";
}

TEST_F(Animals, ABirdTakesOffWhenTheHeroComesWithinThreeMetresAndSettlesWhenEnabledAgain) {
  Launch();
  engine::Object& bird = Find("Animals/Animals_2/AnimalBird_0");
  auto* animal = bird.Get<TriggerableAnimal>();
  ASSERT_NE(animal, nullptr);
  // Copied before take-off, so later distances and the climb are measured from the perch.
  const engine::Vec3 at = bird.Position();
  Teleport(at + engine::Vec3(0, 0, -3.05f));  // just past 3 m: nothing stirs
  Run(*driver, "wait 0.5");
  EXPECT_FALSE(animal->IsTriggered());
  EXPECT_EQ(StateOf(bird), "Idle");
  Shot("animals_birds.png");

  Teleport(at + engine::Vec3(0, 0, -2.9f));
  Run(*driver, "wait 0.2");
  EXPECT_TRUE(animal->IsTriggered());
  EXPECT_EQ(StateOf(bird), "StartMove");
  Run(*driver, "wait 1.5");
  EXPECT_EQ(StateOf(bird), "Move") << "the take-off leads on to flight by itself";
  EXPECT_GT(bird.Find("Flyer")->Position().y, at.y + 2);
  Shot("animals_flight.png");

  bird.SetActive(false);
  Run(*driver, "wait 0.05");
  // The hero leaves while the bird is disabled; still 2.9 m away, he could set it off again once
  // it is enabled.
  Teleport(at + engine::Vec3(0, 0, -6));
  Run(*driver, "wait 0.2");
  bird.SetActive(true);
  Run(*driver, "wait 0.05");
  EXPECT_FALSE(animal->IsTriggered());
  EXPECT_EQ(StateOf(bird), "Idle");
}

}  // namespace
