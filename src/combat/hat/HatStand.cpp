/*
 * Keeps a pedestal stocked: Offer places a hat and hooks its callback, which empties the stand and
 * schedules the next Offer.
 */
#include "combat/hat/HatStand.h"

#include "combat/hat/Hat.h"
#include "combat/hat/HatContainer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "shell/data/Containers.h"

BRISKTOR_COMPONENT(HatStand);

void HatStand::OnStart() {
  Offer();
}

void HatStand::Offer() {
  Hat& hat = Containers::Instance()->GetHatContainer()->GetHat(career, GetObject().TransformPoint(hatOffset));
  // A reused hat may still be marked as worn, with its trigger off.
  hat.PutOff();
  hat_ = &hat;
  hat.OnPlayPutOn = [this] {
    hat_ = nullptr;
    engine::After(kRefillSeconds).BoundTo(*this).Do([this] { Offer(); });
  };
}
