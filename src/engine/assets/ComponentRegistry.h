#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Object.h"

namespace engine {

// Makes components by class name for content files and fills their described fields.
class ComponentRegistry {
 public:
  using Factory = std::function<Component&(Object&, const Json&, const FieldContext&)>;

  // Registration happens while the program starts; the table is read-only afterwards.
  static ComponentRegistry& Global();

  template <class T>
  bool Register(std::string name) {
    factories_[std::move(name)] = [](Object& object, const Json& fields,
                                     const FieldContext& at) -> Component& {
      T& component = object.Add<T>();
      ReadDescribed(component, fields, at, {"type"});
      return component;
    };
    return true;
  }

  const Factory* Find(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine

// In the component's .cpp file: makes the type loadable from content under its class name.
#define BRISKTOR_COMPONENT(Type)                         \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::engine::ComponentRegistry::Global().Register<Type>(#Type)
