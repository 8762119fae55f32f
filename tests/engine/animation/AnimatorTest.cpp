/*
 * Runs an Animator on a small jointed figure and checks events, state changes, blending, layers
 * and content errors. The table below supplies clips and controllers as JSON text, which the
 * fixture writes to a content folder before it opens a context and attaches the Figure controller.
 * Tests then set parameters or play states, advance time, and read joints, states or recorded
 * events. The reported state changes as soon as Play returns, while joints are read after a frame
 * has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Context.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/World.h"
#include "support/ContentFolder.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::Object;

// Clips that hold a joint still at a known x make blend weights readable straight off it.
const char* const kFiles[][2] = {
    {"animations/PoseA", R"({"length": 1, "loop": true, "tracks": {
        "arm": {"position": [[0, [0, 0, 0]]]}, "leg": {"position": [[0, [0, 0, 0]]]}}})"},
    {"animations/PoseB", R"({"length": 2, "loop": true, "tracks": {
        "arm": {"position": [[0, [1, 0, 0]]]}, "leg": {"position": [[0, [1, 0, 0]]]}}})"},
    {"animations/PoseC", R"({"length": 1, "loop": true, "tracks": {
        "arm": {"position": [[0, [2, 0, 0]]]}, "leg": {"position": [[0, [2, 0, 0]]]}}})"},
    {"animations/PoseUp",
     R"({"length": 1, "loop": true, "tracks": {"arm": {"position": [[0, [0, 1, 0]]]}}})"},
    {"animations/Swing", R"({"length": 1, "tracks": {
        "arm": {"rotation": {"interpolation": "linear", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}},
        "hips/prop": {"scale": [[0, 1], [1, 3]]}},
      "events": [{"time": 0.6, "name": "Late"}, {"time": 0.2, "name": "Early"},
                 {"time": 0.5, "name": "Fire", "text": "axe", "int": 7, "float": 1.5}]})"},
    {"animations/Step",
     R"({"length": 1, "loop": true, "events": [{"time": 0.5, "name": "Step", "int": 1}]})"},
    {"animations/controllers/Figure", R"({
      "parameters": {"MoveY": "float", "MoveX": "float", "MoveSpeed": {"type": "float", "default": 1},
                     "Chop": "trigger", "Leave": "bool"},
      "layers": [
        {"name": "Base", "default": "Move",
         "states": [
           {"name": "Move", "blend": "1d", "parameter": "MoveY", "speedParameter": "MoveSpeed",
            "children": [{"threshold": 0, "clip": "PoseA"}, {"threshold": 1, "clip": "PoseB"}]},
           {"name": "Strafe", "blend": "2d", "parameters": ["MoveX", "MoveY"],
            "children": [{"position": [0, 0], "clip": "PoseA"}, {"position": [1, 0], "clip": "PoseB"},
                         {"position": [0, 1], "clip": "PoseUp"}]},
           {"name": "Swing", "clip": "Swing"},
           {"name": "Step", "clip": "Step"}],
         "transitions": [
           {"from": "any", "to": "Swing", "conditions": [{"parameter": "Chop"}]},
           {"from": "Swing", "to": "Move", "exitTime": 0.75, "duration": 0.25},
           {"from": "Step", "to": "Move", "exitTime": 0.5, "conditions": [{"parameter": "Leave"}]}]},
        {"name": "Upper", "mask": ["arm"], "default": "Empty",
         "states": [{"name": "Empty"}, {"name": "Wave", "clip": "PoseB"}, {"name": "Cast", "clip": "Step"}]},
        {"name": "Full", "syncedLayer": "Upper", "weight": 0, "motions": {"Wave": {"clip": "PoseC"}}},
        {"name": "Lean", "blending": "additive", "default": "Off",
         "states": [{"name": "Off"}, {"name": "On", "clip": "PoseB"}]}]})"},
    {"animations/controllers/Other", R"({"layers": [{"states": [{"name": "Rest", "clip": "PoseA"}]}]})"},
};

// Sits on the animator's object and keeps events in order of arrival. An event is stored before
// the hook runs, so one whose hook switches state or controller is still counted.
struct Listener : engine::Component {
  std::vector<AnimationEvent> heard;
  std::function<void(const AnimationEvent&)> then;
  void OnAnimationEvent(const AnimationEvent& e) override {
    heard.push_back(e);
    if (then) then(e);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : heard) names.push_back(e.name);
    return names;
  }
};

// Builds a figure whose hips hold arm, leg and prop. The clips name arm and leg by bare name and
// the prop as hips/prop, so both ways of finding a joint are in use.
class AnimatorTest : public ::testing::Test {
 public:
  AnimatorTest() {
    for (const auto& [key, text] : kFiles) content_.Write(key, text);
    ctx_ = std::make_unique<engine::Context>(platform::Platform{}, content_.Options());
    figure_ = &ctx_->GetWorld().Create("Figure");
    Object& hips = figure_->CreateChild("hips");
    arm_ = &hips.CreateChild("arm");
    // No pose clip uses 0.3, so a joint left at rest can be told from one held at 0.
    arm_->SetLocalPosition({0.3f, 0, 0});
    leg_ = &hips.CreateChild("leg");
    prop_ = &hips.CreateChild("prop");
    listener_ = &figure_->Add<Listener>();
    animator_ = &figure_->Add<Animator>();
    animator_->SetController("Figure");
  }
  // Steps whole frames until the time is covered. The small slack stops rounding from adding a
  // frame, so Run(3, 1 / 60.f) gives 180. The default 1/8 is exact in binary, so exit times such
  // as 0.5 and 0.75 fall right on a frame.
  void Run(float seconds, float dt = 1 / 8.f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) ctx_->Frame(dt);
  }

  // Declared before the context so that it is destroyed after it.
  testing_support::ContentFolder content_;
  std::unique_ptr<engine::Context> ctx_;
  Object* figure_ = nullptr;
  Object* arm_ = nullptr;
  Object* leg_ = nullptr;
  Object* prop_ = nullptr;
  Listener* listener_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, EventsFireExactlyOnceHoweverTimeIsCut) {
  struct Case {
    const char* name;
    std::function<void(AnimatorTest&)> run;
    std::vector<std::string> heard;
  };
  // Swing's events stand in the file as 0.6, 0.2, 0.5 but must come in time order. All three lie
  // before its exit at 0.75, so an uncut run hears each once, in one step of 3 s or in 180 small
  // ones.
  const Case cases[] = {
      {"one big step", [](AnimatorTest& t) { t.ctx_->Frame(3); }, {"Early", "Fire", "Late"}},
      {"small steps", [](AnimatorTest& t) { t.Run(3, 1 / 60.f); }, {"Early", "Fire", "Late"}},
      {"fast", [](AnimatorTest& t) { t.animator_->speed = 40, t.Run(1); }, {"Early", "Fire", "Late"}},
      {"cut by a play",
       [](AnimatorTest& t) {
         t.Run(0.375f);
         t.animator_->Play("Move");
         t.Run(2);
       },
       {"Early"}},
      {"cut by a fade that runs past the event",
       [](AnimatorTest& t) {
         t.Run(0.375f);
         // Swing would pass 0.5 and 0.6 during this fade, but once CrossFade has begun to replace
         // it, its events are no longer heard.
         t.animator_->CrossFade("Move", 0.5f);
         t.Run(2);
       },
       {"Early"}},
      {"cut by a handler in the same step",
       [](AnimatorTest& t) {
         t.listener_->then = [&t](const AnimationEvent& e) {
           // Play inside the handler ends Swing partway through the step, so Late at 0.6 stays
           // unheard although the frame lasts until 1.
           if (e.name == "Fire") t.animator_->Play("Move");
         };
         t.ctx_->Frame(1);
       },
       {"Early", "Fire"}},
  };
  for (const Case& c : cases) {
    AnimatorTest& t = *this;
    // The cases share one figure, so the record, the hook and the speed of 40 from earlier cases
    // have to be undone first.
    t.listener_->heard.clear();
    t.listener_->then = nullptr;
    t.animator_->speed = 1;
    t.animator_->Play("Swing");
    c.run(t);
    EXPECT_EQ(t.listener_->Names(), c.heard) << c.name;
  }
  listener_->heard.clear();
  listener_->then = nullptr;
  animator_->Play("Swing");
  ctx_->Frame(0.55f);
  ASSERT_EQ(listener_->heard.size(), 2u);
  EXPECT_EQ(listener_->heard[1].text, "axe");
  EXPECT_EQ(listener_->heard[1].intValue, 7);
  EXPECT_FLOAT_EQ(listener_->heard[1].floatValue, 1.5f);
}

TEST_F(AnimatorTest, LoopsFireEveryCycleAndLayersFireAtWeightZero) {
  animator_->Play("Step");
  animator_->speed = 10;
  ctx_->Frame(1.05f);  // 10.5 cycles in one step
  // The marks at 0.5, 1.5 and so on up to 9.5 make ten; the one at 10.5, where the step ends, is
  // not counted. Normalised time is not wrapped, so its whole part counts finished cycles.
  EXPECT_EQ(listener_->heard.size(), 10u);
  EXPECT_NEAR(animator_->GetCurrentState().normalizedTime, 10.5, 1e-4);

  listener_->heard.clear();
  animator_->speed = 1;
  // The base layer must leave Step, or its own events would mix with those of the upper layer.
  animator_->Play("Move");
  animator_->SetLayerWeight(1, 0);
  animator_->Play("Cast");
  Run(2);
  // Two seconds pass the marks at 0.5 and 1.5. The synced Full layer follows Upper into Cast
  // without adding a second copy.
  EXPECT_EQ(listener_->Names(), (std::vector<std::string>{"Step", "Step"}));
}

TEST_F(AnimatorTest, PlayShowsAtOnceAndTimeRunsPastTheEnd) {
  // Layer -1 leaves finding the layer to the animator, and 0.25 is the normalised start time.
  animator_->Play("Swing", -1, 0.25f);
  EXPECT_EQ(animator_->GetCurrentState().name, "Swing");
  EXPECT_EQ(animator_->GetCurrentState().hash, engine::StateHash("Swing"));
  EXPECT_DOUBLE_EQ(animator_->GetCurrentState().normalizedTime, 0.25);
  animator_->CrossFade("Step", 0);
  EXPECT_EQ(animator_->GetCurrentState().name, "Step");
  EXPECT_FALSE(animator_->IsInTransition());

  animator_->Play("Wave");  // only the upper layer holds it; the synced layer follows
  EXPECT_EQ(animator_->GetCurrentState(1).name, "Wave");
  EXPECT_EQ(animator_->GetCurrentState(2).name, "Wave");
  EXPECT_EQ(animator_->GetCurrentState(0).name, "Step");
  EXPECT_TRUE(animator_->HasState("Cast"));
  EXPECT_FALSE(animator_->HasState("Cast", 0));

  // Step keeps looping because its way out to Move needs Leave, which is not set.
  Run(2.5f);
  EXPECT_NEAR(animator_->GetCurrentState().normalizedTime, 2.5, 1e-5);

  // Speed 0 holds the pose wherever Play puts it: 1 is the end pose.
  animator_->Play("Empty");
  animator_->speed = 0;
  animator_->Play("Swing", 0, 1);
  ctx_->Frame(1 / 60.f);
  EXPECT_NEAR(engine::EulerAngles(arm_->LocalRotation()).y, 90, 1e-3);
  EXPECT_NEAR(prop_->LocalScale().x, 3, 1e-5);
  animator_->Play("Swing", 0, 0.5f);
  ctx_->Frame(1 / 60.f);
  EXPECT_NEAR(engine::EulerAngles(arm_->LocalRotation()).y, 45, 1e-3);
}

TEST_F(AnimatorTest, BlendTreesWeighTheirClips) {
  struct Case {
    const char* state;
    float x, y;
    engine::Vec3 arm;
  };
  // Move holds its last clip beyond the top threshold, so 3 acts like 1. Strafe at 0.5, 0.5
  // expects a third of PoseB and a third of PoseUp, which leaves an equal share for PoseA at the
  // origin.
  const Case cases[] = {
      {"Move", 0, 0, {0, 0, 0}},         {"Move", 0, 0.25f, {0.25f, 0, 0}},
      {"Move", 0, 3, {1, 0, 0}},         {"Strafe", 1, 0, {1, 0, 0}},
      {"Strafe", 0, 1, {0, 1, 0}},       {"Strafe", 0.5f, 0.5f, {1 / 3.f, 1 / 3.f, 0}},
      {"Strafe", 0.2f, 0, {0.2f, 0, 0}},
  };
  for (const Case& c : cases) {
    animator_->Play(c.state);
    animator_->SetFloat("MoveX", c.x);
    animator_->SetFloat("MoveY", c.y);
    ctx_->Frame(1 / 60.f);
    const engine::Vec3 arm = arm_->LocalPosition();
    EXPECT_NEAR(glm::distance(arm, c.arm), 0, 1e-4)
        << c.state << " " << c.x << "," << c.y << " gave " << arm.x << "," << arm.y;
  }
  // Clips of a blend share one clock: the length is the weighted one, the multiplier scales it.
  animator_->Play("Move");
  animator_->SetFloat("MoveY", 0.5f);
  animator_->SetFloat("MoveSpeed", 2);
  // Half of PoseA's 1 s and half of PoseB's 2 s make 1.5 s; at double speed one cycle takes 0.75
  // s.
  EXPECT_FLOAT_EQ(animator_->GetCurrentState().length, 1.5f);
  EXPECT_FLOAT_EQ(animator_->GetCurrentState().speed, 2);
  Run(0.75f);
  EXPECT_NEAR(animator_->GetCurrentState().normalizedTime, 1, 1e-5);
}

TEST_F(AnimatorTest, TransitionsFollowTriggersAndExitTimes) {
  animator_->SetTrigger("Chop");
  // This frame takes the transition and leaves Swing at time 0, so the runs of 0.5 and 0.25 below
  // bring it to exactly 0.75.
  ctx_->Frame(1 / 8.f);
  EXPECT_EQ(animator_->GetCurrentState().name, "Swing");
  EXPECT_FALSE(animator_->GetBool("Chop")) << "a transition uses its trigger up";

  Run(0.5f);
  EXPECT_FALSE(animator_->IsInTransition());
  Run(0.25f);  // normalised 0.75: the exit time
  EXPECT_TRUE(animator_->IsInTransition());
  EXPECT_EQ(animator_->GetCurrentState().name, "Swing");
  EXPECT_EQ(animator_->GetNextState().name, "Move");
  Run(0.25f);
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_EQ(animator_->GetCurrentState().name, "Move");
  // Move's clock started with the fade, not at its end, so 0.25 s have already gone by.
  EXPECT_NEAR(animator_->GetCurrentState().normalizedTime, 0.25, 1e-5);

  // A looping state leaves only as it passes its exit time, once the condition holds.
  animator_->Play("Step");
  Run(1);
  EXPECT_EQ(animator_->GetCurrentState().name, "Step");
  animator_->SetBool("Leave", true);
  // Step reaches 1.25 here. It passed the exit of its first cycle before Leave was set, so it has
  // to wait for the next one at 1.5.
  Run(0.25f);
  EXPECT_EQ(animator_->GetCurrentState().name, "Step");
  Run(0.25f);
  EXPECT_EQ(animator_->GetCurrentState().name, "Move");
}

TEST_F(AnimatorTest, CrossFadesMixAndCuttingInStartsFromWhatShows) {
  animator_->Play("Move");
  animator_->SetFloat("MoveY", 1);
  ctx_->Frame(1 / 60.f);
  animator_->CrossFade("Strafe", 1);
  Run(0.5f);
  // Halfway from Move at (1, 0) to Strafe at (0, 1): MoveY 1 picks PoseB in one and PoseUp in the
  // other.
  EXPECT_NEAR(glm::distance(arm_->LocalPosition(), engine::Vec3(0.5f, 0.5f, 0)), 0, 1e-4);

  // Cutting into the fade holds its last pose (the arm rests at x 0.3, where Swing leaves it).
  animator_->CrossFade("Swing", 0.5f);
  // Zeroing MoveY would pull a live fade toward the origin, but the held pose ignores it. Half of
  // (0.5, 0.5) and half of the rest (0.3, 0) give (0.4, 0.25).
  animator_->SetFloat("MoveY", 0);
  Run(0.25f);
  EXPECT_NEAR(glm::distance(arm_->LocalPosition(), engine::Vec3(0.4f, 0.25f, 0)), 0, 1e-4);
  EXPECT_EQ(animator_->GetNextState().name, "Swing");
  Run(0.25f);
  EXPECT_EQ(animator_->GetCurrentState().name, "Swing");
  EXPECT_FALSE(animator_->IsInTransition());
}

TEST_F(AnimatorTest, LayersMaskSyncAndAdd) {
  animator_->Play("Wave");
  ctx_->Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(arm_->LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(leg_->LocalPosition().x, 0);

  animator_->SetLayerWeight(1, 0.5f);
  ctx_->Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(arm_->LocalPosition().x, 0.5f);

  // Full takes its state from Upper but plays PoseC for Wave. Upper's mask does not carry over, so
  // the leg moves to 2 as well.
  animator_->SetLayerWeight(animator_->LayerIndex("Full"), 1);
  ctx_->Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(arm_->LocalPosition().x, 2);
  EXPECT_FLOAT_EQ(leg_->LocalPosition().x, 2);

  // Additive layers add their change from the rest pose (arm rests at x 0.3).
  animator_->Play("Empty");
  animator_->Play("On");
  ctx_->Frame(1 / 60.f);
  // The base layer puts both joints at 0. PoseB's x of 1 less the rest adds 1 - 0.3 = 0.7 to the
  // arm and 1 - 0 = 1 to the leg.
  EXPECT_NEAR(arm_->LocalPosition().x, 0.7f, 1e-5);
  EXPECT_NEAR(leg_->LocalPosition().x, 1, 1e-5);
}

TEST_F(AnimatorTest, SwapsControllersFromEventsAndResetsOnReactivation) {
  listener_->then = [this](const AnimationEvent& e) {
    // The swap comes in mid-step and cuts off the old controller's events, so Late is not heard.
    if (e.name == "Fire") animator_->SetController("Other");
  };
  animator_->Play("Swing");
  ctx_->Frame(1);
  EXPECT_EQ(listener_->Names(), (std::vector<std::string>{"Early", "Fire"}));
  EXPECT_EQ(animator_->GetCurrentState().name, "Rest");
  EXPECT_EQ(animator_->LayerCount(), 1);
  EXPECT_FLOAT_EQ(prop_->LocalScale().x, 1) << "what the new controller leaves alone goes back to rest";

  listener_->then = nullptr;
  animator_->SetController("Figure");
  // PoseC holds x at 2, so a leg at 2 further down shows both the override and MoveY back at 0;
  // with MoveY at 1, PoseB would give 1.
  animator_->OverrideClip("PoseA", "PoseC");
  animator_->Play("Swing", 0, 0.5f);
  animator_->SetFloat("MoveY", 1);
  figure_->SetActive(false);
  // Coming back restarts the base layer in its default state at time 0 and resets MoveY. Swing at
  // 0.5 and MoveY 1 were set to make that visible.
  figure_->SetActive(true);
  EXPECT_EQ(animator_->GetCurrentState().name, "Move");
  EXPECT_DOUBLE_EQ(animator_->GetCurrentState().normalizedTime, 0);
  EXPECT_EQ(animator_->GetFloat("MoveY"), 0);
  ctx_->Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(leg_->LocalPosition().x, 2) << "the override outlives reactivation";

  // A disabled animator still advances by hand.
  animator_->SetEnabled(false);
  animator_->Play("Swing");
  animator_->Update(0.55f);
  EXPECT_EQ(listener_->Names().back(), "Fire");
}

TEST_F(AnimatorTest, PropsHungOnLaterAreAnimatedFromTheirOwnRest) {
  prop_->Destroy();
  // The animator runs a frame with the joint gone, so the new prop has to be picked up afterwards
  // by its path.
  ctx_->Frame(1 / 60.f);
  Object& hips = *figure_->Find("hips");
  Object& axe = hips.CreateChild("prop");
  axe.SetLocalPosition({0, 0.5f, 0});
  animator_->speed = 0;
  animator_->Play("Swing", 0, 1);
  ctx_->Frame(1 / 60.f);
  EXPECT_NEAR(axe.LocalScale().x, 3, 1e-5);
  // Swing has just a scale track for the prop, so the position it was hung with stays.
  EXPECT_EQ(axe.LocalPosition(), engine::Vec3(0, 0.5f, 0));
}

TEST_F(AnimatorTest, AJointMissingUntilAPartIsRenamedIsFoundThen) {
  prop_->Destroy();
  ctx_->Frame(1 / 60.f);
  Object& axe = figure_->Find("hips")->CreateChild("axe");
  animator_->speed = 0;
  animator_->Play("Swing", 0, 1);
  Run(0.25f);
  EXPECT_NEAR(axe.LocalScale().x, 1, 1e-5) << "nothing named prop yet";
  // The new name alone must make the next frame find the joint; Swing is not played again and the
  // controller is not set again.
  axe.SetName("prop");
  ctx_->Frame(1 / 60.f);
  EXPECT_NEAR(axe.LocalScale().x, 3, 1e-5);
}

// Each message gives the file, the path inside its JSON with indexes from 0, and the reason:
// rotation/1 is the second key, whose time 0.2 follows 0.5. The context opens without an error
// even on a bad file; the Clip or Controller call is what throws.
TEST(AnimationContent, BadFilesNameFilePathAndReason) {
  struct Case {
    const char* key;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"animations/Bad",
       R"({"length": 1, "tracks": {"arm": {"rotation": [[0.5, [0, 0, 0]], [0.2, [1, 1, 1]]]}}})",
       "content/animations/Bad.json: /tracks/arm/rotation/1: keys must be in increasing time"},
      {"animations/Bad", R"({"length": 1, "events": [{"time": 2, "name": "Hit"}]})",
       "content/animations/Bad.json: /events/0/time: the time lies outside the clip"},
      {"animations/controllers/Bad", R"({"layers": [{"states": [{"name": "A", "speedParameter": "Fast"}]}]})",
       "content/animations/controllers/Bad.json: /layers/0/states/0/speedParameter: no parameter \"Fast\""},
      {"animations/controllers/Bad", R"({"layers": [{"states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
       "content/animations/controllers/Bad.json: /layers/0/transitions/0/to: no state \"B\" in this layer"},
  };
  for (const Case& c : cases) {
    testing_support::ContentFolder content;
    content.Write(c.key, c.text);
    engine::Context ctx({}, content.Options());
    try {
      if (std::string(c.key).find("controllers") != std::string::npos)
        ctx.GetAnimation().Controller("Bad");
      else
        ctx.GetAnimation().Clip("Bad");
      // Reached only when nothing was thrown; an exception of another type passes the catch and
      // fails the test as well.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
