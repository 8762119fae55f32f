/*
 * Keeps which arenas are finished and where their scene objects are. Awake builds one model per
 * definition and fills in the stored flags, and Save writes the flags of all the models back as
 * one JSON object. Scene objects register separately through AddArena, so a model can exist
 * without a live presenter.
 */
#include "progression/arena/ArenaManager.h"

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "platform/PreferenceStore.h"
#include "progression/arena/ArenaPresenter.h"
#include "shell/data/SOCenter.h"

namespace {

constexpr const char* kIsFinished = "is_finished";

platform::PreferenceStore* Store() {
  return engine::Context::Current().Device().preferences;
}

}  // namespace

ArenaManager::ArenaManager() = default;
ArenaManager::~ArenaManager() = default;

void ArenaManager::Awake() {
  const platform::PreferenceStore* store = Store();
  const std::string text = store ? store->GetString(Keys::ARENA_SAVED_KEY) : std::string();
  // Text that does not read as an object counts as nothing stored.
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  // Destroys the old models, so pointers from GetModel do not outlive another Awake.
  ArenaModelDict.Clear();
  for (const auto& [id, definition] : SOCenter::Instance().ArenaSoCenter().ArenaInfoSoDict) {
    auto model = std::make_unique<ArenaModel>();
    // Points into SOCenter's table without owning it, so the definitions must outlive the models.
    model->ArenaInfoSO = &definition;
    if (stored.is_object() && stored.contains(id) && stored[id].is_object()) {
      const nlohmann::json& flag = stored[id].value(kIsFinished, nlohmann::json());
      // A missing flag or one that is not a boolean leaves the arena unfinished.
      model->ArenaSaveModel.IsFinished = flag.is_boolean() && flag.get<bool>();
    }
    ArenaModelDict.Set(id, std::move(model));
  }
}

void ArenaManager::Save() const {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  // Each entry reads {"is_finished":true} or false under its id. Only ids with a model are
  // written, so a stored id without a definition disappears here.
  for (const auto& [id, model] : ArenaModelDict) all[id] = {{kIsFinished, model->ArenaSaveModel.IsFinished}};
  if (platform::PreferenceStore* store = Store()) store->SetString(Keys::ARENA_SAVED_KEY, all.dump());
}

bool ArenaManager::AddArena(ArenaPresenter& arena) {
  // A handle whose arena is gone tests false, so a newly created arena can take over the id.
  if (const engine::Handle<ArenaPresenter>* known = ArenaDict.Find(arena.id); known && *known) return false;
  ArenaDict.Set(arena.id, engine::Handle<ArenaPresenter>(&arena));
  return true;
}

ArenaModel* ArenaManager::GetModel(const std::string& id) {
  std::unique_ptr<ArenaModel>* found = ArenaModelDict.Find(id);
  return found ? found->get() : nullptr;
}

bool ArenaManager::IsArenaFinished(const std::string& id) const {
  const std::unique_ptr<ArenaModel>* found = ArenaModelDict.Find(id);
  return found && (*found)->ArenaSaveModel.IsFinished;
}

engine::Vec3 ArenaManager::GetArenaPos(const std::string& id) const {
  const engine::Handle<ArenaPresenter>* found = ArenaDict.Find(id);
  return found && *found ? (*found)->GetObject().Position() : engine::Vec3(0);
}
