/*
 * Holds a model for each open camp record and keeps its flags in the preference store as one JSON
 * object keyed by camp id. Awake must run before the models are looked up, while presenters add
 * themselves later through AddCamp. Flag changes stay in memory until Save writes them.
 */
#include "economy/camp/OpenCampManager.h"

#include <nlohmann/json.hpp>

#include "economy/camp/OpenCampPresenter.h"
#include "engine/Context.h"
#include "platform/PreferenceStore.h"
#include "shell/data/SOCenter.h"

namespace {

platform::PreferenceStore* Store() {
  return engine::Context::Current().Device().preferences;
}

}  // namespace

// The record is held by pointer and must outlive the model, while the flags are copied, which lets
// Awake pass the address of a loop local.
OpenCampModel::OpenCampModel(const OpenCampInfoSo& record, const OpenCampSaveModel* flags)
    : openCampInfoSo_(&record), openCampSaveModel_(flags ? *flags : OpenCampSaveModel{}) {}

// The flag is set before the signal, so a presenter that starts later still finds the call waiting
// in OnStart.
void OpenCampModel::ForceCreateEnemies() {
  NeedForceCreateEnemies = true;
  OnForceCreateEnemies.Raise();
}

OpenCampManager::OpenCampManager() = default;
OpenCampManager::~OpenCampManager() = default;

void OpenCampManager::Awake() {
  const platform::PreferenceStore* store = Store();
  const std::string text = store ? store->GetString(Keys::OPEN_CAMP_STATE_SAVED_KEY) : std::string();
  // Unreadable text counts as nothing saved: every camp takes the default flags.
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  // Clearing destroys the earlier models, so pointers from GetModel do not survive another Awake.
  OpenCampModelDict.Clear();
  for (const auto& [id, record] : SOCenter::Instance().OpenCampSoCenter().OpenCampInfoSoDict) {
    OpenCampSaveModel flags;
    const OpenCampSaveModel* saved = nullptr;
    // A failed parse gives a discarded value that is no object, so the id is never looked up in it
    // and saved stays null.
    if (stored.is_object() && stored.contains(id) && stored[id].is_object()) {
      const nlohmann::json& entry = stored[id];
      flags.HaveSpecialLoots = entry.value("have_special_loots", true);
      // BoxCanBeOpened is stored as "is_cleared"; Save uses the same key, and the two must change
      // together.
      flags.BoxCanBeOpened = entry.value("is_cleared", false);
      saved = &flags;
    }
    OpenCampModelDict.Set(id, std::make_unique<OpenCampModel>(record, saved));
  }
}

void OpenCampManager::Save() const {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const auto& [id, model] : OpenCampModelDict)
    all[id] = {{"have_special_loots", model->Flags().HaveSpecialLoots},
               {"is_cleared", model->Flags().BoxCanBeOpened}};
  if (platform::PreferenceStore* store = Store())
    store->SetString(Keys::OPEN_CAMP_STATE_SAVED_KEY, all.dump());
}

void OpenCampManager::AddCamp(OpenCampPresenter& presenter) {
  OpenCampDict.Set(presenter.id, engine::Handle<OpenCampPresenter>(&presenter));
}

engine::Vec3 OpenCampManager::GetBoxPos(const std::string& id) const {
  const engine::Handle<OpenCampPresenter>* found = OpenCampDict.Find(id);
  // The second test covers a presenter that registered but has since been destroyed.
  return found && *found ? (*found)->GetBoxPos() : engine::Vec3(0);
}

OpenCampModel* OpenCampManager::GetModel(const std::string& id) {
  std::unique_ptr<OpenCampModel>* found = OpenCampModelDict.Find(id);
  return found ? found->get() : nullptr;
}

bool OpenCampManager::IsSpecialLootOpened(const std::string& id) const {
  const std::unique_ptr<OpenCampModel>* found = OpenCampModelDict.Find(id);
  // An unknown id answers false, the same as a camp whose special items are still to be given.
  return found && !(*found)->Flags().HaveSpecialLoots;
}

bool OpenCampManager::IsBoxWaiting(const std::string& id) const {
  const std::unique_ptr<OpenCampModel>* found = OpenCampModelDict.Find(id);
  return found && (*found)->Flags().BoxCanBeOpened;
}
