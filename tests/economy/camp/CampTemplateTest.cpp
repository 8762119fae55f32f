/*
 * Checks that camps put together from shared templates come out right. The first test works on
 * JSON: it expands the stone-gate camp through ObjectBuilder's merge and compares it with a full
 * tree kept as a fixture, after FromCamp has brought both to the same form. The second builds the
 * whole set of camps in a world and walks up the parents of each referenced part to see that it
 * belongs to its own camp.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "economy/camp/Box.h"
#include "economy/camp/CampBillboardPresenter.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/DoorPresenter.h"
#include "economy/camp/OpenCampPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/GameConstant.h"

namespace {

using engine::Json;
using engine::Object;

// Every placed template merged in, at every depth: what the scene is built from.
Json Expanded(engine::ObjectBuilder& builder, Json node) {
  if (node.contains("template")) {
    const std::string name = node["template"].get<std::string>();
    // Removed before the merge so that the reference is not carried into the result, which the
    // fixture would then have to contain. The placed node's remaining fields are laid over the
    // template's.
    node.erase("template");
    Json merged = engine::ObjectBuilder::Merge(builder.TemplateRoot(name), node);
    // A placed template without a name of its own is called after the template.
    if (!merged.contains("name")) merged["name"] = name;
    node = merged;
  }
  // Runs after the merge, so children that came from the template are expanded as well as those
  // written at the place of use.
  if (node.contains("children"))
    for (Json& child : node["children"]) child = Expanded(builder, child);
  return node;
}

// Paths written from the camps' root become paths from the camp itself; key order is dropped.
nlohmann::json FromCamp(const Json& node, const std::string& prefix) {
  // With the prefix "Camp_1_3/", a text "Camp_1_3/Door" becomes "Door"; a text that does not start
  // with it stays as it is.
  if (node.is_string()) {
    const std::string text = node.get<std::string>();
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
  }
  if (node.is_array()) {
    nlohmann::json list = nlohmann::json::array();
    for (const Json& item : node) list.push_back(FromCamp(item, prefix));
    return list;
  }
  if (node.is_object()) {
    // This JSON type keeps its keys sorted, so objects compare equal whatever order their fields
    // were written in. The order within arrays still counts.
    nlohmann::json object = nlohmann::json::object();
    for (auto it = node.begin(); it != node.end(); ++it) object[it.key()] = FromCamp(it.value(), prefix);
    return object;
  }
  // Numbers, booleans and null pass through text, which carries them from one JSON type to the
  // other.
  return nlohmann::json::parse(node.dump());
}

// The fixture is the stone-gate camp as one tree, paths from the camps' root; a camp changed on
// purpose is written out anew into it.
TEST(CampTemplates, TheStoneGateCampExpandsToTheCampWrittenOutInFull) {
  std::ifstream in(BRISKTOR_SOURCE_DIR "/tests/economy/camp/Camp_1_3.expanded.json");
  ASSERT_TRUE(in) << "fixture missing";
  const Json before = Json::parse(in);

  engine::Context ctx({}, {});
  engine::ObjectBuilder builder(ctx.GetAssets(), ctx.GetWorld());
  const Json camps = builder.TemplateRoot("Camps");
  // Points into the tree above, which therefore has to outlive it.
  const Json* camp = nullptr;
  for (const Json& child : camps["children"])
    if (child["name"] == "Camp_1_3") camp = &child;
  ASSERT_NE(camp, nullptr);
  EXPECT_EQ(FromCamp(Expanded(builder, *camp), "Camp_1_3/"), FromCamp(before, "Camp_1_3/"));
}

// Climbs the parents until it meets the root. The root counts as inside itself, and a null object
// is not inside.
bool Inside(const Object* object, const Object& root) {
  for (; object; object = object->Parent())
    if (object == &root) return true;
  return false;
}

// The shared pieces name their parts from the camp they stand in, never from a neighbour.
TEST(CampTemplates, EveryCampsPartsAreItsOwn) {
  engine::Context ctx({}, {});
  GameConstant::RegisterLayers(ctx.GetWorld());
  engine::ObjectBuilder builder(ctx.GetAssets(), ctx.GetWorld());
  Object& root = builder.Build(builder.TemplateRoot("Camps"), "templates/Camps", nullptr, nullptr);
  int closed = 0, open = 0;
  for (Object* camp : root.Children()) {
    SCOPED_TRACE(camp->Name());
    if (auto* presenter = camp->Get<CampPresenter>()) {
      ++closed;
      EXPECT_EQ(presenter->campID, camp->Name());
      ASSERT_EQ(presenter->caves.size(), 3u);
      for (const auto& cave : presenter->caves) EXPECT_TRUE(Inside(cave.Get(), *camp));
      ASSERT_TRUE(presenter->firstDoorPresenter);
      EXPECT_TRUE(Inside(&presenter->firstDoorPresenter->GetObject(), *camp));
      EXPECT_TRUE(Inside(&presenter->campBillboardPresenter->GetObject(), *camp));
      // The door's type is compared with the camp's name in both directions: the stone door must
      // be there in Camp_1_3 and must not be in another closed camp.
      const bool stone = dynamic_cast<StoneDoorPresenter*>(presenter->firstDoorPresenter.Get()) != nullptr;
      EXPECT_EQ(stone, camp->Name() == "Camp_1_3");
    } else if (auto* openCamp = camp->Get<OpenCampPresenter>()) {
      ++open;
      EXPECT_EQ(openCamp->id, camp->Name());
      ASSERT_TRUE(openCamp->box);
      EXPECT_TRUE(Inside(&openCamp->box->GetObject(), *camp));
    }
  }
  // Without these totals the loop would also pass if no child had a presenter.
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(open, 10);
}

}  // namespace
