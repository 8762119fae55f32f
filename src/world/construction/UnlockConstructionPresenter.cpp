/*
 * Turns trigger enter and exit events into contact reports on the Construction found from the
 * touched object through GetInParent. Both events go through Report, which differs only in the
 * entered flag.
 */
#include "world/construction/UnlockConstructionPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "world/construction/Construction.h"

BRISKTOR_COMPONENT(UnlockConstructionPresenter);

void UnlockConstructionPresenter::OnTriggerEnter(engine::Object& other) {
  Report(other, true);
}

void UnlockConstructionPresenter::OnTriggerExit(engine::Object& other) {
  Report(other, false);
}

void UnlockConstructionPresenter::Report(engine::Object& other, bool entered) {
  // Objects with neither tag, or with no Construction found, are ignored.
  if (other.CompareTag(kBuildTag))
    if (Construction* construction = other.GetInParent<Construction>())
      construction->ReportBuildContact(entered);
  if (other.CompareTag(kPreviewTag))
    if (Construction* construction = other.GetInParent<Construction>())
      construction->ReportPreviewContact(entered);
}
