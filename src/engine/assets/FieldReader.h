/*
 * Turns JSON values into C++ values, with the reading code picked at compile time from the target
 * type. ReadField handles one value and recurses into vectors, maps and described structs;
 * ReadDescribed matches JSON names to Boost.Describe members and calls back into ReadField. A
 * FieldContext travels down with them, its path growing at each level so that a failure names the
 * exact spot. Object references cannot be resolved while the tree is still growing, so they are
 * queued in deferred, and the caller must run that queue afterwards.
 */
#pragma once
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class Object;
class Component;

// Where a value being read sits, for error messages, and how object references resolve.
struct FieldContext {
  // Not owned: the string must outlive this context and its copies, including those held by queued
  // reference fixes.
  const std::string* file = nullptr;
  std::string path;
  // Resolves a "/"-separated path relative to the root of the tree being built; called once
  // the whole tree exists.
  std::function<Object*(const std::string&)> resolve;
  // Reference fixes that wait until the whole tree exists.
  std::vector<std::function<void()>>* deferred = nullptr;

  // Works on a copy, so siblings start from the same parent path: from "/objects/0",
  // Child("components").Child(1) gives "/objects/0/components/1".
  FieldContext Child(const std::string& key) const {
    FieldContext c = *this;
    c.path += "/" + key;
    return c;
  }
  FieldContext Child(size_t index) const { return Child(std::to_string(index)); }
  [[noreturn]] void Fail(const std::string& reason) const {
    throw ContentError(file ? *file : std::string("?"), path, reason);
  }
};

using Json = nlohmann::ordered_json;

template <class T>
void ReadField(T& out, const Json& j, const FieldContext& at);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
// Matches only the default comparison; a map declared with std::less<> is not recognised here.
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

inline float Number(const Json& j, const FieldContext& at) {
  if (!j.is_number()) at.Fail("expected a number");
  return j.get<float>();
}

// A single number fills every component, so 2 becomes (2, 2, 2) for N = 3; an array must have
// exactly N entries.
template <int N>
glm::vec<N, float> VectorOf(const Json& j, const FieldContext& at) {
  glm::vec<N, float> v(0);
  if (j.is_number()) return glm::vec<N, float>(j.get<float>());
  if (!j.is_array() || j.size() != N) at.Fail("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) v[i] = Number(j[static_cast<size_t>(i)], at.Child(static_cast<size_t>(i)));
  return v;
}

// The member of a described enum with this name.
template <class E>
E EnumFromName(const std::string& name, const FieldContext& at) {
  E value{};
  bool found = false;
  // mp_for_each cannot stop early, so found turns the remaining enumerators into no-ops once one
  // has matched.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
    if (!found && name == D.name) {
      value = D.value;
      found = true;
    }
  });
  if (!found) at.Fail("unknown name \"" + name + "\"");
  return value;
}

// A JSON member name read as a map key: the text itself, a number, or an enum member.
template <class K>
K KeyFrom(const std::string& name, const FieldContext& at) {
  if constexpr (std::is_same_v<K, std::string>) {
    return name;
  } else if constexpr (std::is_enum_v<K> && boost::describe::has_describe_enumerators<K>::value) {
    return EnumFromName<K>(name, at);
  } else if constexpr (std::is_integral_v<K>) {
    K key{};
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    // Checking end as well as the error rejects partly numeric text: "12a" parses as 12 but stops
    // before the "a". A number too large for K fails through error.
    if (error != std::errc() || end != name.data() + name.size()) at.Fail("expected a whole number as key");
    return key;
  } else if constexpr (std::is_floating_point_v<K>) {
    K key{};
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    if (error != std::errc() || end != name.data() + name.size()) at.Fail("expected a number as key");
    return key;
  } else {
    // The condition depends on K so that it fires only when this branch is instantiated.
    static_assert(sizeof(K) == 0, "this key type cannot be read from content");
  }
}

Object* ResolveObject(const Json& j, const FieldContext& at);
std::vector<Component*> ComponentsOf(Object& object);

}  // namespace detail

// Fills every described field of `target` that `j` names; an unknown name is an error.
template <class T>
void ReadDescribed(T& target, const Json& j, const FieldContext& at,
                   std::initializer_list<const char*> skip = {}) {
  using namespace boost::describe;
  if (!j.is_object()) at.Fail("expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find_if(skip.begin(), skip.end(), [&](const char* s) { return it.key() == s; }) != skip.end())
      continue;
    bool found = false;
    // Covers private and inherited members too. Members that j leaves out keep the value they
    // already had.
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto D) {
      if (!found && it.key() == D.name) {
        found = true;
        ReadField(target.*D.pointer, it.value(), at.Child(it.key()));
      }
    });
    if (!found) at.Child(it.key()).Fail("unknown field");
  }
}

template <class T>
void ReadField(T& out, const Json& j, const FieldContext& at) {
  using namespace detail;
  // bool must be tested before the integral branch: std::is_integral_v<bool> is true, and that
  // branch would refuse true and false.
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) at.Fail("expected true or false");
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value) {
    if (!j.is_string()) at.Fail("expected a name");
    out = EnumFromName<T>(j.get<std::string>(), at);
  } else if constexpr (std::is_integral_v<T>) {
    // A JSON 3.0 is held as a float and is refused here, while 3 is accepted.
    if (!j.is_number_integer()) at.Fail("expected a whole number");
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(Number(j, at));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) at.Fail("expected a text");
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    out = VectorOf<2>(j, at);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    out = VectorOf<3>(j, at);
  } else if constexpr (std::is_same_v<T, Vec4>) {
    out = VectorOf<4>(j, at);
  } else if constexpr (std::is_same_v<T, Quat>) {
    // An object is a raw quaternion whose missing parts default to the identity's, so {} gives (0,
    // 0, 0, 1). Anything else goes to Euler as three angles, a single number standing for all
    // three.
    if (j.is_object()) {
      out = QuatXYZW(Number(j.value("x", Json(0)), at), Number(j.value("y", Json(0)), at),
                     Number(j.value("z", Json(0)), at), Number(j.value("w", Json(1)), at));
    } else {
      out = Euler(VectorOf<3>(j, at));
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) at.Fail("expected an array");
    out.clear();
    // Sized once before any element is read: a queued handle fix keeps a reference to its element,
    // which later growth of the vector would invalidate.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) ReadField(out[i], j[i], at.Child(i));
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) at.Fail("expected an object");
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) ReadField(out[it.key()], it.value(), at.Child(it.key()));
  } else if constexpr (IsOrderedMap<T>::value) {
    if (!j.is_object()) at.Fail("expected an object");
    out.Clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const FieldContext entry = at.Child(it.key());
      using Key = std::decay_t<decltype(out.begin()->first)>;
      ReadField(out[KeyFrom<Key>(it.key(), entry)], it.value(), entry);
    }
  } else if constexpr (IsHandle<T>::value) {
    if (!j.is_string()) at.Fail("expected a path to an object");
    if (!at.deferred) at.Fail("object references are not allowed here");
    // out is captured by reference and must stay at its address until the queue runs; j and at are
    // copied because the JSON node and the context may be gone by then.
    at.deferred->push_back([&out, j, at] {
      Object* target = ResolveObject(j, at);
      using Target = std::remove_pointer_t<decltype(out.Get())>;
      if constexpr (std::is_same_v<Target, Object>) {
        out = target;
      } else {
        Target* component = nullptr;
        // Takes the first component that is a Target or derives from it.
        for (Component* c : ComponentsOf(*target))
          if ((component = dynamic_cast<Target*>(c))) break;
        if (!component) at.Fail("the object has no component of the wanted type");
        out = component;
      }
    });
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    ReadDescribed(out, j, at);
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be read from content");
  }
}

}  // namespace engine
