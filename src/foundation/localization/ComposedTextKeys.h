#pragma once
#include <string>
#include <string_view>

#include "data/GoodsType.h"

// Text keys made from an id, so that every place that shows one, and the content check, build it
// the same way.
namespace ComposedTextKeys {

// A building's name in its dialog: "cons_name_WoodFactory".
inline std::string ConstructionName(std::string_view constructionId) {
  return "cons_name_" + std::string(constructionId);
}

// A goods type's name in the special-item dialog: "goods_name_WeaponLv1Stone".
inline std::string GoodsName(GoodsType goods) {
  return "goods_name_" + std::string(GoodsTypeName(goods));
}

}  // namespace ComposedTextKeys
