#pragma once
#include <string>

#include "engine/scene/Component.h"

// Gives the label on its object the text of `key` in the device's language, and that
// language's font, each time it is enabled. Labels with a fixed text carry one.
//   {"type": "LocalizedText", "key": "error_default"}
class LocalizedText : public engine::Component {
 public:
  std::string key;

  void OnEnable() override;

  BOOST_DESCRIBE_CLASS(LocalizedText, (engine::Component), (key), (), ())
};
