/*
 * Takes handlers off a signal's list without upsetting a raise that is walking it. Removal marks
 * the slot dead first, so the walk skips it, and the vector shrinks at once only when nothing is
 * being raised. A Subscription holds weak pointers to the list and the slot, so it keeps neither
 * alive.
 */
#include "engine/core/Subscription.h"

#include <algorithm>

namespace engine {

namespace detail {

void SlotList::Add(std::shared_ptr<Slot> slot) {
  slots_.push_back(std::move(slot));
}

void SlotList::Remove(Slot& slot) {
  slot.alive = false;
  if (raising_ > 0)
    dirty_ = true;
  else
    Compact();
}

void SlotList::Clear() {
  for (auto& slot : slots_) slot->alive = false;
  if (raising_ > 0)
    dirty_ = true;
  else
    slots_.clear();
}

size_t SlotList::Count() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(),
                                           [](const auto& s) { return s->alive && s->owner.Alive(); }));
}

void SlotList::Compact() {
  std::erase_if(slots_, [](const auto& s) { return !s->alive; });
  dirty_ = false;
}

SlotList::RaiseScope::~RaiseScope() {
  // Raises can nest: an inner one that takes raising_ from 2 to 1 leaves dead slots in place,
  // because the outer loop still counts on its indexes.
  if (--list_.raising_ == 0 && list_.dirty_) list_.Compact();
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    list_ = std::move(other.list_);
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Subscription::Dispose() {
  auto list = list_.lock();
  auto slot = slot_.lock();
  if (list && slot && slot->alive) list->Remove(*slot);
  list_.reset();
  slot_.reset();
}

bool Subscription::Active() const {
  auto slot = slot_.lock();
  return slot && slot->alive && !list_.expired();
}

}  // namespace engine
