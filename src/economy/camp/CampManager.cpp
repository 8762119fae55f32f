#include "economy/camp/CampManager.h"

// No camp registers yet.
CampPresenter* CampManager::GetCamp(std::string_view) const {
  return nullptr;
}
