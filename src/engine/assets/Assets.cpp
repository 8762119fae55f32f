/*
 * Finds, parses and caches the JSON files under the content folder, and builds objects, scenes and
 * models from them. Keys are paths relative to that folder without the extension. Load is the
 * shared way in: scenes and the model builder's lookups go through it, so a file is parsed once
 * and then served from files_. Scenes asked for asynchronously wait in loads_ until Tick moves
 * them along.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/Context.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/SceneLoad.h"
#include "engine/render/MeshData.h"
#include "engine/render/ModelBuilder.h"
#include "engine/scene/World.h"

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(Context& context) : context_(context) {
  root_ = context.Options().contentDir;
  if (root_.empty()) root_ = fs::path(BRISKTOR_SOURCE_DIR) / "content";
  // The lookup checks Exists first, so a missing model file gives null instead of the error Load
  // would throw. A file that exists but does not parse still throws.
  models_ = std::make_unique<ModelBuilder>([this](std::string_view key) -> const Json* {
    const std::string file = "models/" + std::string(key);
    return Exists(file) ? &Load(file) : nullptr;
  });
}

Assets::~Assets() = default;

std::string Assets::FileName(std::string_view key) const {
  return "content/" + std::string(key) + ".json";
}

bool Assets::Exists(std::string_view key) const {
  return files_.count(key) > 0 || fs::is_regular_file(root_ / (std::string(key) + ".json"));
}

// The entry is stored only after parsing succeeds, so a failed load leaves nothing behind and a
// later call tries the file again.
const Json& Assets::Load(std::string_view key) {
  if (auto it = files_.find(key); it != files_.end()) return *it->second;
  const fs::path path = root_ / (std::string(key) + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(FileName(key), "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = std::make_unique<Json>();
  try {
    *parsed = Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    throw ContentError(FileName(key), "", std::string("is not valid JSON: ") + e.what());
  }
  // Each document sits behind its own pointer, so returned references stay valid while other files
  // are added.
  return *files_.emplace(std::string(key), std::move(parsed)).first->second;
}

std::vector<std::string> Assets::Keys(std::string_view folder) const {
  std::vector<std::string> keys;
  const fs::path dir = root_ / folder;
  if (!fs::is_directory(dir)) return keys;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Paths are taken relative to the root, not to the folder, so the keys can be passed straight
    // to Load.
    fs::path relative = fs::relative(entry.path(), root_);
    relative.replace_extension();
    keys.push_back(relative.generic_string());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(keys.begin(), keys.end());
  return keys;
}

Object& Assets::Instantiate(std::string_view templateName, Object* parent) {
  ObjectBuilder builder(*this, context_.GetWorld());
  Json root = builder.TemplateRoot(std::string(templateName));
  // The name is set on a local copy, so the cached template is not renamed.
  root["name"] = std::string(templateName) + "(Clone)";
  return builder.Build(root, FileName("templates/" + std::string(templateName)), parent, nullptr);
}

Scene& Assets::LoadScene(std::string_view name) {
  const std::string key = "scenes/" + std::string(name);
  const Json& file = Load(key);
  World& world = context_.GetWorld();
  Scene& scene = world.CreateScene(std::string(name));
  ObjectBuilder(*this, world).BuildAll(file, FileName(key), scene);
  return scene;
}

// Only queues the request. The caller and the queue share the load, so the caller can still read
// its result after Tick drops it.
std::shared_ptr<SceneLoad> Assets::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>(std::string(name));
  loads_.push_back(load);
  return load;
}

void Assets::Tick() {
  // One step per frame: read the file, then build it once activation is allowed.
  const auto pending = loads_;
  // Walks a copy of the queue, since building a scene may request further loads and grow loads_.
  // Those wait for the next call.
  for (const auto& load : pending) {
    if (!load->read_) {
      // The result is not needed here: the call fills the cache, so LoadScene finds the file
      // parsed in a later Tick.
      Load("scenes/" + load->name_);
      load->read_ = true;
    } else if (load->allowSceneActivation) {
      load->scene_ = &LoadScene(load->name_);
      load->done_ = true;
    }
  }
  // Finished loads are removed after the loop; those not yet allowed to activate stay queued.
  std::erase_if(loads_, [](const auto& load) { return load->done_; });
}

std::shared_ptr<const MeshData> Assets::Model(std::string_view key) {
  return models_->Model(key);
}

}  // namespace engine
