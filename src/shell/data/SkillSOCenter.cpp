/*
 * Hands the JSON of a skill segment to the global registry, which makes the object to store.
 */
#include "shell/data/SkillSOCenter.h"

#include "data/SkillSegmentRegistry.h"

template <>
void engine::ReadField<std::shared_ptr<SkillSegmentSO>>(std::shared_ptr<SkillSegmentSO>& out, const Json& j,
                                                        const FieldContext& at) {
  out = SkillSegmentRegistry::Global().Make(j, at);
}
