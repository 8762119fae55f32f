/*
 * Requests a store review by calling a static Java method through AndroidUtil.
 */
#include "services/rating/AndroidNativeUtility.h"

#include "foundation/device/AndroidUtil.h"
#include "platform/AndroidBridge.h"

void AndroidNativeUtility::RequestStoreReview() {
  AndroidUtil::CallJavaStaticMethod(platform::AndroidBridge::kStoreReviewClass, "RequestStoreReview");
}
