#pragma once
#include <stdexcept>

namespace platform {

// The store's in-app review flow. It may throw when the store cannot be reached.
class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual void RequestStoreReview() = 0;
};

// A desktop has no store: the request is counted and returns normally.
class LocalStoreReview : public StoreReview {
 public:
  void RequestStoreReview() override { ++requests; }
  int requests = 0;
};

}  // namespace platform
