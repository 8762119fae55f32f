/*
 * Maps the ids in the game data to template names, with one separate map for each kind of object.
 * The id getters return a pointer that is null when the id is missing, while the shared looks are
 * single names returned by reference. Animation lengths are the exception: they come back by value
 * with a default. The class offers no setters; its private fields are filled through the
 * description at its end.
 */
#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "engine/core/OrderedMap.h"

// The object templates the game data names by id, the length of every animation by name, and
// the shared looks. A template is named as content/templates/<name> names it.
class PrefabSoCenter {
 public:
  using TemplateDict = engine::OrderedMap<std::string, std::string>;

  // Each: the template name under the id, or nothing when the map lacks it.
  const std::string* GetWeaponPrefab(const std::string& id) const { return weaponPrefabDict.Find(id); }
  const std::string* GetCreaturePrefab(const std::string& id) const { return creaturePrefabDict.Find(id); }
  // The field's spelling differs from the getter's; the description uses the field's.
  const std::string* GetProjectilePrefab(const std::string& id) const { return projectlePrefabDict.Find(id); }
  const std::string* GetThrowingObjectPrefab(const std::string& id) const {
    return throwingObjectPrefabDict.Find(id);
  }
  const std::string* GetResourcePrefab(const std::string& id) const { return resourcePrefabDict.Find(id); }
  // Tall trees have their own map, and an id missing here is not looked for among the resources.
  const std::string* GetTallTreePrefab(const std::string& id) const { return tallTreePrefabDict.Find(id); }
  const std::string* GetObstaclePrefab(const std::string& id) const { return obstaclePrefabDict.Find(id); }
  const std::string* GetConstructionBuildingPrefab(const std::string& id) const {
    return ConstructionBuildings.Find(id);
  }
  const std::string* GetDecorationPrefab(const std::string& id) const { return decorationDict.Find(id); }
  const std::string* GetMountPrefab(const std::string& id) const { return mountDict.Find(id); }
  // Searches only the coin monster map; a creature's id is not found here unless it is listed in
  // both.
  const std::string* GetCoinMonsterPrefab(const std::string& id) const {
    return coinMonsterPrefabDict.Find(id);
  }
  // Seconds; 1 for a name the map lacks.
  float GetAnimationLength(const std::string& name) const;

  // These getters cannot report a missing name with null: a name that was never filled in is an
  // empty string. The references stay valid only as long as this object does.
  const std::string& NumberTipPrefab() const { return numberTipPrefab; }
  const std::string& ContainersPrefab() const { return containers; }
  // The shared looks: plain lit colour, tree and gold.
  const std::string& ColorDiskSimpleLit() const { return colorDiskSimpleLit; }
  const std::string& Tree() const { return tree; }
  const std::string& Gold() const { return gold; }
  const std::string& Princess() const { return princess; }
  const std::string& NPCDecoration() const { return npcDecoration; }
  const std::string& RelicPrefab() const { return relicPrefab; }

 private:
  TemplateDict weaponPrefabDict;
  TemplateDict creaturePrefabDict;
  // The one map with numbers as values, so it cannot use TemplateDict.
  engine::OrderedMap<std::string, float> animationLength;
  TemplateDict projectlePrefabDict;
  TemplateDict throwingObjectPrefabDict;
  TemplateDict resourcePrefabDict;
  TemplateDict tallTreePrefabDict;
  TemplateDict obstaclePrefabDict;
  std::string numberTipPrefab;
  std::string containers;
  TemplateDict ConstructionBuildings;
  TemplateDict decorationDict;
  TemplateDict mountDict;
  TemplateDict coinMonsterPrefabDict;
  std::string colorDiskSimpleLit;
  std::string tree;
  std::string gold;
  std::string princess;
  std::string npcDecoration;
  std::string relicPrefab;

  // The description must stand inside the class because the members are private. It records each
  // field under its spelled name, so renaming a field changes the name the reader sees, and a new
  // field has to be added to the list to be described at all.
  BOOST_DESCRIBE_CLASS(PrefabSoCenter, (), (), (),
                       (weaponPrefabDict, creaturePrefabDict, animationLength, projectlePrefabDict,
                        throwingObjectPrefabDict, resourcePrefabDict, tallTreePrefabDict, obstaclePrefabDict,
                        numberTipPrefab, containers, ConstructionBuildings, decorationDict, mountDict,
                        coinMonsterPrefabDict, colorDiskSimpleLit, tree, gold, princess, npcDecoration,
                        relicPrefab))
};
