/*
 * Resolves a source name to the one shared ADSource, or to null.
 */
#include "services/ads/ADSource.h"

namespace TRVX::Ads {

const ADSource ADSource::Max{"max"};

const ADSource* ADSource::ConvertFrom(std::string_view name) {
  return name == Max.name ? &Max : nullptr;
}

}  // namespace TRVX::Ads
