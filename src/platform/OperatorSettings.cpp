/*
 * Reads a JSON file into settings that start out as the defaults, so each early return still hands
 * back a usable object. Load judges the file as a whole, then ReadText takes over one member.
 */
#include "platform/OperatorSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace platform {

namespace {

void ReadText(const nlohmann::json& settings, const char* name, std::string& out, const ErrorSink& errors,
              const std::filesystem::path& file) {
  const auto it = settings.find(name);
  // An explicit null counts as not set and is not reported.
  if (it == settings.end() || it->is_null()) return;
  if (!it->is_string()) {
    errors(fmt::format("{}: \"{}\" should be a text; using the default", file.string(), name));
    return;
  }
  out = it->get<std::string>();
}

}  // namespace

OperatorSettings OperatorSettings::Load(const std::filesystem::path& file, const ErrorSink& errors) {
  OperatorSettings settings;
  std::ifstream in(file);
  if (!in) return settings;
  // With exceptions off, a syntax error gives a discarded value, which fails the object check
  // below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    errors(fmt::format("{}: not a JSON object; using the default settings", file.string()));
    return settings;
  }
  ReadText(json, "encryption_key", settings.encryptionKey, errors, file);
  return settings;
}

}  // namespace platform
