#pragma once
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace engine {

// A map that keeps its entries in the order they were first added: data tables whose order
// carries meaning (a quest chain, a list of mounts) read back as they were written. Lookups go
// through an index; adding may move entries, so references last until the next insertion.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  const V* Find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) > 0; }

  // The entry of `key`, added at the end with a default value when missing.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, V{}).second;
  }
  // Replaces the value in place, or adds the entry at the end.
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool Erase(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    index_.erase(it);
    Reindex();
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  // Same entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  void Reindex() {
    for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
  }

  std::vector<value_type> entries_;
  std::map<K, std::size_t> index_;
};

}  // namespace engine
