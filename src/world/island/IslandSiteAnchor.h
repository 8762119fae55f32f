#pragma once
#include <string>

#include "engine/scene/Component.h"

// Stands its object on a named site of the island, on the ground, facing the site's yaw; the
// scene keeps only what the object is, the island says where.
class IslandSiteAnchor : public engine::Component {
 public:
  void OnCreate() override;

  std::string site;

  BOOST_DESCRIBE_CLASS(IslandSiteAnchor, (engine::Component), (site), (), ())
};
