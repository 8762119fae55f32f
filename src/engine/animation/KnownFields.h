#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/assets/FieldReader.h"

namespace engine {

// Fails unless `j` is an object (`what` names it in the message) whose keys are all in
// `allowed`, so typos in content do not pass quietly.
inline void CheckKnownFields(const Json& j, const FieldContext& at, const char* what,
                             std::initializer_list<const char*> allowed) {
  if (!j.is_object()) at.Fail(std::string("expected ") + what);
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }))
      at.Child(it.key()).Fail("unknown field");
}

}  // namespace engine
