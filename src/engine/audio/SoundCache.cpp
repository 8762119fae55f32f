/*
 * Stores each rendered sound as one file, named by its key and a hash of build and recipe, so a
 * lookup is just opening the expected path. A file holds the magic bytes, a byte each for channels
 * and looping, a 64-bit sample count and then 16-bit samples, in the machine's own byte order.
 * Load and Store must agree on this layout. An empty folder path turns both into no-ops.
 */
#include "engine/audio/SoundCache.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'B', 'R', 'S', 'O', 'U', 'N', 'D', '1'};

// Passing an earlier result as `hash` continues it, as if the two texts were joined. The unsigned
// char keeps bytes from 128 up from being sign-extended.
uint64_t Fnv1a(const std::string& text, uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

fs::path DefaultFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return fs::path(cache) / "brisktor/sounds";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/brisktor/sounds";
  return {};
}

// Gives "name:size:time" of the running executable. An error at any step gives an empty text,
// which turns the cache off.
std::string BuildOf() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const auto size = fs::file_size(exe, error);
  if (error) return {};
  const auto time = fs::last_write_time(exe, error);
  if (error) return {};
  return exe.filename().string() + ":" + std::to_string(size) + ":" +
         std::to_string(time.time_since_epoch().count());
}

}  // namespace

SoundCache::SoundCache() : SoundCache(DefaultFolder()) {}

SoundCache::SoundCache(fs::path folder) : build_(BuildOf()) {
  // Each program keeps its own, so the game and its tests do not push out each other's.
  if (!build_.empty() && !folder.empty()) folder_ = folder / build_.substr(0, build_.find(':'));
}

// Gives a name such as "hit.0123456789abcdef.pcm". Store strips two extensions to get the key
// back, so this shape must stay.
fs::path SoundCache::PathOf(const std::string& key, const std::string& recipe) const {
  const uint64_t hash = Fnv1a(recipe, Fnv1a(build_));
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return folder_ / (key + "." + name + ".pcm");
}

std::optional<RenderedSound> SoundCache::Load(const std::string& key, const std::string& recipe) const {
  if (folder_.empty()) return std::nullopt;
  std::ifstream in(PathOf(key, recipe), std::ios::binary);
  char magic[sizeof kMagic];
  uint8_t channels = 0, loops = 0;
  uint64_t count = 0;
  if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic)) return std::nullopt;
  in.read(reinterpret_cast<char*>(&channels), 1).read(reinterpret_cast<char*>(&loops), 1);
  in.read(reinterpret_cast<char*>(&count), sizeof count);
  // The bound is checked before the resize, so a damaged header cannot ask for an enormous buffer.
  if (!in || (channels != 1 && channels != 2) || count > (1ull << 31)) return std::nullopt;
  RenderedSound sound;
  sound.channels = channels;
  sound.loops = loops != 0;
  sound.samples.resize(count);
  // A file cut short counts as a miss, and the caller renders the sound again.
  if (!in.read(reinterpret_cast<char*>(sound.samples.data()), static_cast<std::streamsize>(count * 2)))
    return std::nullopt;
  return sound;
}

void SoundCache::Store(const std::string& key, const std::string& recipe, const RenderedSound& sound) const {
  if (folder_.empty()) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  // Older renders of this sound are of another recipe or build: they would only pile up.
  for (const auto& entry : fs::directory_iterator(folder_, error))
    if (entry.path().stem().stem().string() == key) fs::remove(entry.path(), error);
  // Written aside and renamed, so a run reading at the same moment sees all or nothing.
  const fs::path path = PathOf(key, recipe);
  // The process id keeps two programs from writing into the same partial file. Such names do not
  // reduce to the key above, so the clearing loop leaves another program's unfinished file alone.
  const fs::path partial = path.string() + ".part" + std::to_string(getpid());
  {
    // The stream closes at the end of this block, before the rename.
    std::ofstream out(partial, std::ios::binary);
    const uint8_t channels = static_cast<uint8_t>(sound.channels), loops = sound.loops ? 1 : 0;
    const uint64_t count = sound.samples.size();
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(&channels), 1).write(reinterpret_cast<const char*>(&loops), 1);
    out.write(reinterpret_cast<const char*>(&count), sizeof count);
    out.write(reinterpret_cast<const char*>(sound.samples.data()), static_cast<std::streamsize>(count * 2));
    if (!out) {
      fs::remove(partial, error);
      return;
    }
  }
  fs::rename(partial, path, error);
  if (error) fs::remove(partial, error);
}

}  // namespace engine
