#pragma once
#include <memory>

namespace engine {

// Base of everything a Handle can point at. The shared cell outlives the object and reads
// null once the object is gone, so a handle never dangles.
class Tracked {
 public:
  Tracked() : cell_(std::make_shared<Tracked*>(this)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *cell_ = nullptr; }

  const std::shared_ptr<Tracked*>& TrackingCell() const { return cell_; }

 private:
  std::shared_ptr<Tracked*> cell_;
};

// A non-owning reference that turns null when its object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object) cell_ = static_cast<const Tracked*>(object)->TrackingCell();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { cell_.reset(); }

 private:
  std::shared_ptr<Tracked*> cell_;
};

}  // namespace engine
