/*
 * Wraps a map of variables in a lookup function, so a test decides what the code under test finds
 * in its environment.
 */
#pragma once
#include <map>
#include <string>

#include "platform/Environment.h"

// An environment holding only the given variables.
inline platform::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}
