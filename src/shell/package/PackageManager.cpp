/*
 * Holds the inventory as a map from kind to count and turns it to and from one JSON object in the
 * player preferences. Awake replaces the whole map with the entries ParseGoods accepts, and Save
 * writes the whole map back; in between, AddGoods and ConsumeGoods edit single entries. Two rules
 * hold throughout: an entry that would fall to 0 is removed, and a sum stops at kMaxCount. The
 * signal is raised after the map has changed, so a listener that calls CountForGoodsType reads the
 * new count.
 */
#include "shell/package/PackageManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "services/analytics/Tracker.h"
#include "shell/helper/GameHelper.h"

namespace {

constexpr int kMaxCount = std::numeric_limits<int>::max();

// The sum is made in 64 bits, where two 32-bit counts cannot overflow, and cut afterwards:
// 2147483000 held plus 1000 gives 2147484000, which is returned as 2147483647.
int SaturatingAdd(int held, int64_t count) {
  return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(held) + count, kMaxCount));
}

// Loading and AddGoods both pass through here, so a stored GoldWood of 5 beside a Wood of 3 loads
// as Wood 8.
GoodsType Booked(GoodsType type) {
  if (type == GoodsType::GoldWood) return GoodsType::Wood;
  if (type == GoodsType::GoldStone) return GoodsType::Stone;
  return type;
}

// The entries that read as a known kind with a positive whole count; anything else is dropped,
// so one bad entry costs only itself.
PackageManager::GoodsMap ParseGoods(const std::string& text) {
  PackageManager::GoodsMap goods;
  // The last argument turns exceptions off: malformed text yields a discarded value, which is not
  // an object and so ends in the branch below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    if (!text.empty()) engine::LogWarning("the stored inventory is not a JSON object; starting empty");
    return goods;
  }
  for (const auto& [name, value] : json.items()) {
    const std::optional<GoodsType> type = GoodsTypeFromName(name);
    if (!type || !value.is_number_integer()) {
      engine::LogWarning("dropping the stored inventory entry \"{}\"", name);
      continue;
    }
    // Clamped while still unsigned: a huge value cast straight to int64_t could turn negative and
    // be dropped below instead of counting as the maximum.
    const int64_t count = value.is_number_unsigned()
                              ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), kMaxCount))
                              : value.get<int64_t>();
    if (count <= 0) continue;
    // A new kind starts at 0 here. The count is added rather than assigned because two names can
    // be booked as the same kind.
    int& held = goods[Booked(*type)];
    held = SaturatingAdd(held, std::min<int64_t>(count, kMaxCount));
  }
  return goods;
}

}  // namespace

void PackageManager::Awake() {
  goods_ = ParseGoods(GameHelper::GetPlayerPrefForString(Keys::SAVED_GOODS_KEY, ""));
}

bool PackageManager::Save() const {
  try {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [type, count] : goods_) json[std::string(GoodsTypeName(type))] = count;
    const std::string text = json.dump();
    if (text.empty()) return false;
    GameHelper::SetPlayerPrefForString(Keys::SAVED_GOODS_KEY, text);
    return true;
  } catch (const std::exception& e) {
    engine::LogError("could not save the inventory: {}", e.what());
    return false;
  }
}

void PackageManager::SetGoodsDict(GoodsMap goods) {
  // Brings a map from outside under the rule that a kind is present only with a count above 0.
  std::erase_if(goods, [](const auto& entry) { return entry.second <= 0; });
  goods_ = std::move(goods);
}

int PackageManager::CountForGoodsType(GoodsType type) const {
  const auto it = goods_.find(type);
  return it == goods_.end() ? 0 : it->second;
}

void PackageManager::AddGoods(GoodsType type, int count) {
  if (count <= 0) return;
  // Done before the lookup, so the map and the signal both see the plain kind.
  type = Booked(type);
  if (type == GoodsType::Coin)
    Tracker::SendFirebaseAnalytics("earn_virtual_currency",
                                   {{"value", count}, {"virtual_currency_name", "Coin"}});
  int& held = goods_[type];
  held = SaturatingAdd(held, count);
  OnGoodsChanged.Raise(type, held);
}

void PackageManager::AddGoodsWithEffect(GoodsType type, int count) {
  if (type == GoodsType::Coin) {
    SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::GainCoin);
    VibrateHelper::WeakVibrate();
  }
  AddGoods(type, count);
}

bool PackageManager::ConsumeGoods(GoodsType type, int count, std::string_view itemName) {
  if (count < 0) return false;
  const auto it = goods_.find(type);
  if (it == goods_.end() || it->second < count) return false;
  if (type == GoodsType::Coin)
    Tracker::SendFirebaseAnalytics(
        "spend_virtual_currency",
        {{"item_name", std::string(itemName)}, {"value", count}, {"virtual_currency_name", "Coin"}});
  // Cannot be negative after the check above. Paying 5 out of 5 leaves 0: the entry goes, which
  // ends the iterator's validity, and listeners are still told 0 from this local.
  const int remaining = it->second - count;
  if (remaining <= 0) {
    goods_.erase(it);
  } else {
    it->second = remaining;
  }
  OnGoodsChanged.Raise(type, remaining);
  return true;
}
