#include "services/rating/StoreReviewHelper.h"

#include "engine/Context.h"
#include "platform/StoreReview.h"

void StoreReviewHelper::RequestReview() {
  engine::Context& context = engine::Context::Current();
  if (platform::StoreReview* review = context.Device().storeReview) {
    review->RequestStoreReview();
    return;
  }
  context.Single<platform::LocalStoreReview>().RequestStoreReview();
}
