#include "services/rating/StoreReviewHelper.h"

#include "engine/Context.h"
#include "platform/Sdks.h"
#include "platform/StoreReview.h"

void StoreReviewHelper::RequestReview() {
  engine::Context& context = engine::Context::Current();
  const platform::Sdks* sdks = context.Device().sdks;
  if (platform::StoreReview* review = sdks ? sdks->storeReview : nullptr) {
    review->RequestStoreReview();
    return;
  }
  context.Single<platform::LocalStoreReview>().RequestStoreReview();
}
