/*
 * Checks how JSON content becomes live objects: templates that extend one another, scenes that
 * override them, and the errors that broken content gives. Each test writes its own JSON through a
 * ContentFolder, opens a Context with that folder's options and loads a scene by name. Walker
 * supplies fields of several kinds for content to fill, matched by their described names, while
 * Loader exists to throw if it ever comes to life.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "support/ContentFolder.h"

namespace {

using engine::Object;

enum class Mood { Calm, Angry };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

class Walker : public engine::Component {
 public:
  float speed = 1;
  std::vector<engine::Vec3> path;
  Mood mood = Mood::Calm;
  engine::Handle<Object> hand;
  // Left out of the described members below, so content cannot set it and only OnCreate does.
  bool handKnownAtCreation = false;
  // Samples the handle at this moment, because after LoadScene returns a handle filled in too late
  // would look the same as one filled in on time.
  void OnCreate() override { handKnownAtCreation = static_cast<bool>(hand); }
  BOOST_DESCRIBE_CLASS(Walker, (engine::Component), (speed, path, mood, hand), (), ())
};
BRISKTOR_COMPONENT(Walker);

// Loads more content when it comes to life, as an animator loads its controller.
class Loader : public engine::Component {
 public:
  // If OnCreate ran for a half-built object, this error about more.json would take the place of
  // the one the test expects.
  void OnCreate() override { throw engine::ContentError("content/more.json", "", "cannot be read"); }
  BOOST_DESCRIBE_CLASS(Loader, (engine::Component), (), (), ())
};
BRISKTOR_COMPONENT(Loader);

using testing_support::ContentFolder;

TEST(ObjectBuilder, TemplatesExtendAndScenesOverride) {
  ContentFolder content;
  content.Write("templates/Figure", R"({"objects": [{"name": "Figure", "tag": "Ally",
      "components": [{"type": "Walker", "speed": 2, "hand": "Body/Hand"}],
      "children": [{"name": "Body", "children": [{"name": "Hand"}]}]}]})");
  // Names only what differs from Figure: the Walker's mood, Body's position and a new child, Hat.
  content.Write("templates/Hero", R"({"extends": "Figure", "objects": [{"name": "Hero",
      "components": [{"type": "Walker", "mood": "Angry"}],
      "children": [{"name": "Body", "position": [0, 1, 0]}, {"name": "Hat"}]}]})");
  content.Write("scenes/meadow", R"({"objects": [
      {"template": "Hero", "position": [1, 0, 2], "components": [{"type": "Walker", "path": [[0,0,0],[1,0,1]]}]},
      {"name": "Sleeper", "active": false, "components": [{"type": "Walker"}]}]})");
  engine::Context ctx({}, content.Options());
  ctx.GetAssets().LoadScene("meadow");

  Object* hero = ctx.GetWorld().FindByPath("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Tag(), "Ally");
  EXPECT_EQ(hero->Position(), engine::Vec3(1, 0, 2));
  auto* walker = hero->Get<Walker>();
  ASSERT_NE(walker, nullptr);
  // Comes from Figure, two layers down: neither Hero nor the scene names speed.
  EXPECT_EQ(walker->speed, 2);
  EXPECT_EQ(walker->mood, Mood::Angry);
  EXPECT_EQ(walker->path.size(), 2u);
  // The path in the content is read from the object that holds the Walker, so each instance points
  // at its own hand.
  EXPECT_EQ(walker->hand.Get(), hero->Find("Body/Hand"));
  EXPECT_TRUE(walker->handKnownAtCreation);
  EXPECT_EQ(hero->Find("Body")->LocalPosition(), engine::Vec3(0, 1, 0));
  EXPECT_NE(hero->Find("Hat"), nullptr);
  // Figure, Hero and the scene each list a Walker, and the three merge into one component.
  EXPECT_EQ(hero->GetAll<Walker>().size(), 1u);

  Object* sleeper = ctx.GetWorld().FindByPath("Sleeper");
  ASSERT_NE(sleeper, nullptr);
  EXPECT_FALSE(sleeper->ActiveSelf());

  Object& copy = ctx.GetAssets().Instantiate("Hero");
  // Instantiate marks the name, whereas the scene's own instance above kept plain "Hero".
  EXPECT_EQ(copy.Name(), "Hero(Clone)");
}

TEST(ObjectBuilder, BadFilesNameFilePathAndReason) {
  struct Case {
    const char* scene;
    const char* message;
  };
  // Each message is the file, the JSON path inside it, then the reason. An error in a template
  // names the template's file, not the scene's.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "speed": "fast"}]}]})",
       "content/scenes/bad.json: /objects/0/components/0/speed: expected a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "sped": 1}]}]})",
       "content/scenes/bad.json: /objects/0/components/0/sped: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Flyer"}]}]})",
       "content/scenes/bad.json: /objects/0/components/0/type: unknown component \"Flyer\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "mood": "Sad"}]}]})",
       "content/scenes/bad.json: /objects/0/components/0/mood: unknown name \"Sad\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "hand": "Nope"}]}]})",
       "content/scenes/bad.json: /objects/0/components/0/hand: no object at \"Nope\""},
      {R"({"objects": [{"name": "A", "layer": "Clouds"}]})",
       "content/scenes/bad.json: /objects/0/layer: unknown layer \"Clouds\""},
      {R"({"objects": [{"template": "Missing"}]})", "content/templates/Missing.json: /: cannot be read"},
      // The half-built object above a bad child does not come to life while the error leaves.
      {R"({"objects": [{"name": "A", "components": [{"type": "Loader"}], "children": [{"template": "Missing"}]}]})",
       "content/templates/Missing.json: /: cannot be read"},
      {R"({"objects": [)", "content/scenes/bad.json: /: is not valid JSON"},
  };
  for (const Case& c : cases) {
    ContentFolder content;
    content.Write("scenes/bad", c.scene);
    engine::Context ctx({}, content.Options());
    try {
      ctx.GetAssets().LoadScene("bad");
      ADD_FAILURE() << "no error for " << c.scene;
    } catch (const engine::ContentError& e) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // and the message may go on after it.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
