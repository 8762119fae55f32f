/*
 * Checks which targets area skills reach, how a fan spreads its shots, and that the skill tables
 * agree with the classes behind them. The shape tests stand dummies in a world, pass them to
 * HitInside and read back who was hit, in the order of the points given. The table tests go from
 * weapons and enemies to segment IDs, then from each segment to its kind and class. The last one
 * loads a small table of its own and reads the error text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/DamageSource.h"
#include "combat/ITarget.h"
#include "combat/skill/ArrowRain.h"
#include "combat/skill/AxSlash.h"
#include "combat/skill/HammerSkill.h"
#include "combat/skill/MultiProjectle.h"
#include "combat/skill/PickaxeSlash.h"
#include "combat/skill/ProjectleSkillSegmentSO.h"
#include "combat/skill/RectWarning.h"
#include "combat/skill/SingleRectSegmentSO.h"
#include "combat/skill/SkillSegmentAction.h"
#include "combat/skill/StoneThorn.h"
#include "combat/skill/ThrowingObjectSkillSegmentSO.h"
#include "engine/Context.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/data/SOCenter.h"
#include "support/ContentFolder.h"
#include "world/area/XZQuadrilateral.h"
#include "world/area/XZSector.h"

namespace {

using engine::Vec3;
using Kind = GameConstant::SkillSegmentType;

// Something standing at a point that counts the hits it takes.
class Dummy : public ITarget {
 public:
  explicit Dummy(engine::Object& object) : object_(object) {}
  engine::Object& Transform() const override { return object_; }
  bool IsAlive() const override { return true; }
  void BeHit(float damage, const DamageSource&) override { hits.push_back(damage); }
  std::vector<float> hits;

 private:
  engine::Object& object_;
};

class Shapes : public ::testing::Test {
 protected:
  // Which of `points` a hit over `area` reaches.
  std::vector<bool> Hit(const IContains& area, const std::vector<Vec3>& points) {
    // Each dummy sits behind its own pointer, so growing this vector moves only the owners and the
    // raw pointers in candidates stay valid.
    std::vector<std::unique_ptr<Dummy>> dummies;
    std::vector<ITarget*> candidates;
    for (Vec3 p : points) {
      engine::Object& object = ctx.GetWorld().Create("Target");
      object.SetPosition(p);
      dummies.push_back(std::make_unique<Dummy>(object));
      candidates.push_back(dummies.back().get());
    }
    SkillSegmentAction::HitInside(area, candidates, 7, DamageSource{});
    std::vector<bool> hit;
    // The amount of damage is not compared: a point counts as reached once its dummy has recorded
    // a hit.
    for (auto& d : dummies) hit.push_back(!d->hits.empty());
    return hit;
  }
  engine::Context ctx{{}, {}};
};

TEST_F(Shapes, AQuarterSectorReachesItsRimButNotItsEdges) {
  const float r = 5;
  const float at = 45 * 3.14159265f / 180;
  const XZSector sector({0, 0, 0}, engine::kForward, 90, r);
  // Inside just within each edge, on the edges at exactly 45 degrees, at the rim ahead, beyond
  // it, behind, and at the apex.
  const std::vector<Vec3> points = {{std::sin(at - 0.01f) * 3, 0, std::cos(at - 0.01f) * 3},
                                    {-std::sin(at - 0.01f) * 3, 2, std::cos(at - 0.01f) * 3},
                                    {3, 0, 3},
                                    {-3, 0, 3},
                                    {0, 0, 5},
                                    {0, 0, 5.01f},
                                    {0, 0, -1},
                                    {0, 0, 0}};
  // 90 is the full opening, so the edges lie 45 degrees to each side of forward. The point (3, 0,
  // 3) is at exactly 45 degrees and is out, while the rim at exactly 5 is in and 5.01 is out. The
  // second point stands 2 up and is still hit, so height does not count.
  EXPECT_EQ(Hit(sector, points), (std::vector<bool>{true, true, false, false, true, false, false, false}));
}

TEST_F(Shapes, ADashRectangleIgnoresHeightAndStopsAtItsSidesAndStart) {
  // The last argument is the full width: 2 leaves 1 on each side of the line, so z = 0.9 is in and
  // 1.1 is out. Lengthwise x has to lie between the ends, which leaves out -0.5 and 10.1.
  const XZQuadrilateral rect = SingleRectSegmentSO::Rectangle({0, 0, 0}, {10, 0, 0}, 2);
  EXPECT_EQ(Hit(rect, {{5, 3, 0.9f}, {5, 0, 1.1f}, {-0.5f, 0, 0}, {9.9f, 0, -0.9f}, {10.1f, 0, 0}}),
            (std::vector<bool>{true, false, false, true, false}));
  // Along a diagonal the width is measured across it.
  const XZQuadrilateral diagonal = SingleRectSegmentSO::Rectangle({0, 5, 0}, {4, 5, 4}, 1);
  // Half the width is 0.5. The point (2.3, 1.7) lies 0.6 / sqrt(2) = 0.42 from the middle line and
  // is hit; (2.5, 1.5) lies 1 / sqrt(2) = 0.71 away and is not.
  EXPECT_EQ(Hit(diagonal, {{2, 0, 2}, {2.3f, 0, 1.7f}, {2.5f, 0, 1.5f}}),
            (std::vector<bool>{true, true, false}));
}

TEST(MultiProjectleFan, LeansToTheRightOfTheAim) {
  struct Case {
    float angle;
    int count;
    std::vector<float> degrees;
  };
  // The expected yaws are -angle / 2 + (i + 1) * angle / count: for 60 and 3 the step is 20,
  // giving -10, 10 and 30. The last shot lies on the right edge and none on the left, so a single
  // shot leaves the aim by half the angle, 10 for an angle of 20.
  for (const Case& c : {Case{60, 3, {-10, 10, 30}}, Case{90, 2, {0, 45}}, Case{20, 1, {10}}}) {
    MultiProjectle fan;
    fan.angle = c.angle;
    fan.count = c.count;
    const std::vector<Vec3> dirs = fan.Directions({0, 0, 2});
    ASSERT_EQ(dirs.size(), c.degrees.size());
    for (size_t i = 0; i < dirs.size(); ++i) {
      // Yaw runs from +z towards +x, so positive values are to the right of this aim.
      const float yaw = std::atan2(dirs[i].x, dirs[i].z) * 180 / 3.14159265f;
      EXPECT_NEAR(yaw, c.degrees[i], 1e-3f) << c.angle << " " << c.count << " " << i;
      // Each direction keeps the length of the aim, here 2, and is not normalised.
      EXPECT_NEAR(glm::length(dirs[i]), 2, 1e-4f);
    }
  }
}

TEST(SkillTable, EverySegmentTheWeaponsNameIsThereWithTheFamilyOfItsKind) {
  engine::Context ctx{{}, {}};
  const SOCenter& data = SOCenter::Instance();
  const SkillSOCenter& skills = data.SkillSoCenter();
  for (const auto& [key, weapon] : data.WeaponSoCenter().weaponLevelModelDict)
    for (const SkillAbility* ability : {&weapon.NormalAttackAbility, &weapon.MasterStrokeAbility})
      for (const SkillSegment& segment : ability->SkillSegments)
        EXPECT_NE(skills.GetSkillSegment(segment.SegmentID), nullptr) << key << " " << segment.SegmentID;
  // An enemy's attack whose segment is missing would do nothing at all.
  for (const auto& [id, enemy] : data.CreatureSOCenter().EnemyMetaModelDict) {
    for (const SkillSegment& segment : enemy.SkillSegments)
      EXPECT_NE(skills.GetSkillSegment(segment.SegmentID), nullptr) << id << " " << segment.SegmentID;
    for (const SkillTriggeringSegment& skill : enemy.SkillTriggeringSegments)
      for (const SkillSegment& segment : skill.SkillSegments)
        EXPECT_NE(skills.GetSkillSegment(segment.SegmentID), nullptr) << id << " " << segment.SegmentID;
  }
  // The switch below has no default, and a kind without any asset would never reach its check.
  // Counting the kinds met is what shows that.
  std::set<Kind> kinds;
  for (const auto& [id, asset] : skills.SkillDict) {
    SkillSegmentSO* a = asset.get();
    kinds.insert(a->SkillSegmentType());
    switch (a->SkillSegmentType()) {
      case Kind::Projectle:
        EXPECT_NE(dynamic_cast<IProjectleSkillSegment*>(a), nullptr) << id;
        break;
      case Kind::SingleArea:
        EXPECT_NE(dynamic_cast<SingleAreaSkillSegmentSO*>(a), nullptr) << id;
        break;
      // One class carries both kinds, so the cast cannot tell them apart; the kind that the asset
      // reports does, as SpearCharge and HammerQuake show below.
      case Kind::Dash:
      case Kind::SingleRect:
        EXPECT_NE(dynamic_cast<SingleRectSegmentSO*>(a), nullptr) << id;
        break;
      case Kind::ThrowingObject:
        EXPECT_NE(dynamic_cast<ThrowingObjectSkillSegmentSO*>(a), nullptr) << id;
        break;
      case Kind::ArrowRain:
        EXPECT_NE(dynamic_cast<ArrowRain*>(a), nullptr) << id;
        break;
    }
  }
  EXPECT_EQ(kinds.size(), 6u) << "every kind of segment is in use";
  // The two harvesting swings, and the rectangle family's split between dash and standing kinds.
  EXPECT_NE(dynamic_cast<AxSlash*>(skills.GetSkillSegment("AxChop")), nullptr);
  EXPECT_NE(dynamic_cast<PickaxeSlash*>(skills.GetSkillSegment("AxCleave")), nullptr);
  EXPECT_EQ(skills.GetSkillSegment("SpearCharge")->SkillSegmentType(), Kind::Dash);
  EXPECT_EQ(skills.GetSkillSegment("HammerQuake")->SkillSegmentType(), Kind::SingleRect);
  // An unknown ID gives null and not an exception, which the null checks above depend on.
  EXPECT_EQ(skills.GetSkillSegment("NoSuchSegment"), nullptr);
}

TEST(SkillTable, AnUnknownClassIsAnErrorNamingTheFileAndEntry) {
  testing_support::ContentFolder content;
  content.Write("tables/SOCenter", R"({"SkillSoCenter": "tables/Skills"})");
  // Slash has a type that loads, so the error has to single out Zap and not just the table.
  content.Write("tables/Skills", R"({"SkillDict": {"Slash": {"type": "SingleAreaSkillSegmentSO"},
                                                   "Zap": {"type": "LightningBolt"}}})");
  engine::Context ctx{{}, content.Options()};
  try {
    // An instance of its own, loaded by hand, puts the reading of the table inside the try block.
    SOCenter fresh;
    fresh.Load(ctx.GetAssets());
    FAIL() << "loaded";
  } catch (const engine::ContentError& error) {
    const std::string what = error.what();
    // The table was named as tables/Skills, but the message must give the path with folder and
    // extension, and then the place inside the file down to the type field.
    EXPECT_NE(what.find("content/tables/Skills.json"), std::string::npos) << what;
    EXPECT_NE(what.find("/SkillDict/Zap/type"), std::string::npos) << what;
  }
}

}  // namespace
