#pragma once
#include <filesystem>
#include <string>

#include "platform/ErrorSink.h"

namespace platform {

// What the operator of a build may set in settings.json. Every setting has a working default;
// docs/settings.md lists them.
struct OperatorSettings {
  // 32 characters whose bytes are the AES-256 key of encrypted stored values. Empty: the key
  // kept in the profile (see StorageKey).
  std::string encryptionKey;

  // A missing file gives the defaults; a damaged file or a wrongly typed member is reported and
  // that setting keeps its default. Members this build does not know are ignored.
  static OperatorSettings Load(const std::filesystem::path& file,
                               const ErrorSink& errors = StderrErrorSink());
};

}  // namespace platform
