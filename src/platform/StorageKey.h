#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ErrorSink.h"

namespace platform {

// The key of the encrypted stored values: the operator's when set, otherwise one made at the
// first launch and kept in the profile in a file only its owner may read or write. The key is
// never written anywhere else, nor reported.
class StorageKey {
 public:
  static constexpr std::size_t kLength = 32;
  static constexpr const char* kFileName = "storage.key";

  // configured: the operator's key ("storage_key"), or empty. The result is empty when no
  // usable key can be had (an unwritable profile); the stored values must then not be written.
  static std::string Resolve(const std::filesystem::path& profileDir, std::string_view configured,
                             const ErrorSink& errors = StderrErrorSink());
};

}  // namespace platform
