#pragma once
#include <string>

#include "combat/skill/SingleAreaSkillSegmentSO.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

// A sector hit that shows one effect, made from `particle` on first use and kept by the asset.
class SingleAreaEffectSegmentSO : public SingleAreaSkillSegmentSO {
 public:
  // The effect's template.
  std::string particle;

 protected:
  // The effect instance; none without a template.
  engine::Object* Effect() const;

 private:
  mutable engine::Handle<engine::Object> pInstance;

  BOOST_DESCRIBE_CLASS(SingleAreaEffectSegmentSO, (SingleAreaSkillSegmentSO), (particle), (), ())
};
