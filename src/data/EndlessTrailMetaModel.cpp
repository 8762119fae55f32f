/*
 * Looks up a wave by number, clamped to the table: with 5 entries, WaveAt(9) gives entry 4.
 */
#include "data/EndlessTrailMetaModel.h"

#include <algorithm>

const EndlessTrailMetaModel::Wave* EndlessTrailMetaModel::WaveAt(int index) const {
  if (Waves.size() < 2 || index < 1) return nullptr;
  return &Waves[static_cast<size_t>(std::min(index, static_cast<int>(Waves.size()) - 1))];
}
