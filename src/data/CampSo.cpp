/*
 * Reads the level text as a number, 0 if unreadable.
 */
#include "data/CampSo.h"

#include <charconv>

int CampSo::Level() const {
  int level = 0;
  std::from_chars(CampLevel.data(), CampLevel.data() + CampLevel.size(), level);
  return level;
}
