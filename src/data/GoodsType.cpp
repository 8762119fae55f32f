/*
 * Converts goods to and from their names through the Boost.Describe list, so a member left out of
 * that list converts neither way.
 */
#include "data/GoodsType.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string>

std::string_view GoodsTypeName(GoodsType type) {
  return boost::describe::enum_to_string(type, "");
}

std::optional<GoodsType> GoodsTypeFromName(std::string_view name) {
  GoodsType type{};
  // The copy supplies the terminating null that a string_view need not have.
  if (!boost::describe::enum_from_string(std::string(name).c_str(), type)) return std::nullopt;
  return type;
}
