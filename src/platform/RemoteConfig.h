#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Remote configuration of the backend SDK family: values fetched from its server, with the
// app's defaults for every key it has no value for. Completions may run on any thread, even
// inside the call.
class RemoteConfig {
 public:
  using Done = std::function<void()>;

  virtual ~RemoteConfig() = default;
  virtual void SetMinimumFetchInterval(uint64_t milliseconds, Done done) = 0;
  virtual void SetDefaults(const nlohmann::ordered_json& defaults, Done done) = 0;
  // `done` gets whether new values were activated; it runs whatever the outcome.
  virtual void FetchAndActivate(std::function<void(bool activated)> done) = 0;
  // The active value of the key, else its default, else null.
  virtual nlohmann::json GetValue(std::string_view key) const = 0;
};

}  // namespace platform
