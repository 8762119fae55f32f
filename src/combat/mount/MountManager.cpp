/*
 * Builds the mount models from game data, overlays the stored ridden flags and writes them back on
 * Save. Awake must run before the other methods, because lookups and GetMount work only on ids it
 * has loaded. Changes stay in memory until Save.
 */
#include "combat/mount/MountManager.h"

#include <nlohmann/json.hpp>

#include "data/MountSO.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "foundation/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "shell/data/SOCenter.h"

namespace {
std::string ReadText(const char* key) {
  // Without a store, reads give empty text and writes are dropped, so the game runs with no saved
  // mounts.
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store ? store->GetString(key) : std::string();
}

void WriteText(const char* key, const std::string& text) {
  if (platform::PreferenceStore* store = PlayerPrefs::Store()) store->SetString(key, text);
}
}  // namespace

void MountManager::Awake() {
  // Unreadable text counts as no saved records.
  const nlohmann::json saved =
      nlohmann::json::parse(ReadText(kMountSaveKey), nullptr, /*allow_exceptions=*/false);
  mountModels_.Clear();
  for (const auto& [id, record] : SOCenter::Instance().MountSOCenter().MountSODict) {
    MountModel& model = mountModels_[id];
    // Points into the game data's own dictionary, so that record has to outlive the model.
    model.metaModel = &record;
    // Stored ids that the game data no longer holds get no model, and the next Save leaves them
    // out.
    if (saved.is_object() && saved.contains(id)) model.saveModel = MountSaveModel::FromJson(saved[id]);
  }
  latestMountID_ = ReadText(kLatestMountKey);
  if (!mountModels_.Contains(latestMountID_))
    latestMountID_ = mountModels_.Empty() ? std::string() : mountModels_.begin()->first;
}

void MountManager::Save() const {
  nlohmann::json records = nlohmann::json::object();
  for (const auto& [id, model] : mountModels_) records[id] = model.saveModel.ToJson();
  WriteText(kMountSaveKey, records.dump());
  WriteText(kLatestMountKey, latestMountID_);
}

engine::Object* MountManager::GetMount(const std::string& id) const {
  if (!mountModels_.Contains(id)) return nullptr;
  const std::string* prefab = SOCenter::Instance().PrefabSoCenter().GetMountPrefab(id);
  // A mount without a prefab entry is instantiated using its id as the asset key.
  return &engine::Context::Current().GetAssets().Instantiate(prefab ? *prefab : id);
}

bool MountManager::IsMountBeenRidden(const std::string& id) const {
  const MountModel* model = mountModels_.Find(id);
  return model && model->saveModel.beenRidden;
}
