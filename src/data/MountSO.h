#pragma once
#include <string>

#include <boost/describe/class.hpp>

// One mount; its id is also the key of its template.
struct MountSO {
  std::string id;
  std::string name_key;
  // The icon's name for the mount icons.
  std::string icon;
  // A field mount with this flag shows only once the quest chain has passed the warrior house.
  bool needsWarriorHouse = false;
};
BOOST_DESCRIBE_STRUCT(MountSO, (), (id, name_key, icon, needsWarriorHouse))
