#include "world/terrain/TerrainContainer.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(TerrainContainer);

std::string TerrainContainer::PoolKey(const std::string& objectName) {
  return objectName.substr(0, objectName.find('('));
}

engine::Object& TerrainContainer::Make(const std::string* templateName, const std::string& id) {
  // Streamed templates are named after their meta id unless the prefab table says otherwise.
  return engine::Context::Current().GetAssets().Instantiate(templateName ? *templateName : id, &GetObject());
}

engine::Object* TerrainContainer::GetDecoration(const std::string& id) {
  if (engine::Object* pooled = decorationPool.Take(id)) return pooled;
  return &Make(SOCenter::Instance().PrefabSoCenter().GetDecorationPrefab(id), id);
}

void TerrainContainer::ReturnDecoration(engine::Object& decoration) {
  decorationPool.Give(PoolKey(decoration.Name()), decoration);
}
