#pragma once

// Asks the store for its in-app review flow; the game expects no answer.
class StoreReviewHelper {
 public:
  // May throw when the store's helper is missing.
  static void RequestReview();
};
