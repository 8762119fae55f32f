#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/SkillSegmentSO.h"
#include "engine/assets/FieldReader.h"

// Makes segment assets by class name from the skill table ({"type": "HammerSkill", ...}) and
// fills their described fields.
class SkillSegmentRegistry {
 public:
  using Factory =
      std::function<std::shared_ptr<SkillSegmentSO>(const engine::Json&, const engine::FieldContext&)>;

  // Registration happens while the program starts; the table is read-only afterwards.
  static SkillSegmentRegistry& Global();

  template <class T>
  bool Register(std::string name) {
    factories_[std::move(name)] = [](const engine::Json& fields, const engine::FieldContext& at) {
      auto asset = std::make_shared<T>();
      engine::ReadDescribed(*asset, fields, at, {"type"});
      return std::shared_ptr<SkillSegmentSO>(std::move(asset));
    };
    return true;
  }

  // The asset described by `j`; a missing or unknown "type" fails naming the file and path.
  std::shared_ptr<SkillSegmentSO> Make(const engine::Json& j, const engine::FieldContext& at) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// In the asset class's .cpp file: makes the class loadable from the skill table by its name.
#define BRISKTOR_SKILL_SEGMENT(Type)                            \
  [[maybe_unused]] static const bool kSegmentRegistered##Type = \
      ::SkillSegmentRegistry::Global().Register<Type>(#Type)
