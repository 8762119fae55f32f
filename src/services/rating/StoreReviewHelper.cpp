/*
 * Forwards review requests to the Android helper; its exceptions reach the caller.
 */
#include "services/rating/StoreReviewHelper.h"

#include "services/rating/AndroidNativeUtility.h"

void StoreReviewHelper::RequestReview() {
  AndroidNativeUtility::RequestStoreReview();
}
