#pragma once
#include "engine/scene/Component.h"

// On the player's side: reports the construction volumes the player's collider touches, by their
// tags, to the construction they belong to.
class UnlockConstructionPresenter : public engine::Component {
 public:
  static constexpr const char* kBuildTag = "ConstructionTrigger";
  static constexpr const char* kPreviewTag = "ConstructionPreviewTrigger";

  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  BOOST_DESCRIBE_CLASS(UnlockConstructionPresenter, (engine::Component), (), (), ())

 private:
  static void Report(engine::Object& other, bool entered);
};
