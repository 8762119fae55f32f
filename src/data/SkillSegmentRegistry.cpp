/*
 * Keeps one program-wide table of segment factories and builds an asset by looking up the "type"
 * of its JSON object.
 */
#include "data/SkillSegmentRegistry.h"

SkillSegmentRegistry& SkillSegmentRegistry::Global() {
  // Built on first use, so registrations from static initialisers in other .cpp files find it
  // ready in whatever order they run.
  static SkillSegmentRegistry registry;
  return registry;
}

std::shared_ptr<SkillSegmentSO> SkillSegmentRegistry::Make(const engine::Json& j,
                                                           const engine::FieldContext& at) const {
  if (!j.is_object()) at.Fail("expected an object with the asset's \"type\"");
  const auto type = j.find("type");
  if (type == j.end() || !type->is_string()) at.Fail("expected \"type\", the asset's class name");
  const auto it = factories_.find(type->get<std::string>());
  if (it == factories_.end())
    at.Child("type").Fail("unknown segment class \"" + type->get<std::string>() + "\"");
  return it->second(j, at);
}
