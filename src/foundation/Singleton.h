#pragma once
#include "engine/Context.h"

// A plain object with one instance per run, made on first access and owned by the running
// context, so a relaunch in the same process starts with a fresh one.
template <class T>
class Singleton {
 public:
  static T& Instance() { return engine::Context::Current().Single<T>(); }
  static bool Exists() { return engine::Context::HasCurrent() && engine::Context::Current().HasSingle<T>(); }

 protected:
  Singleton() = default;
};
