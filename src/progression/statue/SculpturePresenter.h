#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "world/construction/Construction.h"

class SculptureBillboardPresenter;

// A sculpture that gives the player a lasting bonus once built with the debris of relic digs.
// Hidden until a dig of its family reveals it, it previews see-through while waiting and stands
// solid once built, with a board that names its bonus while the player stands at it.
class SculpturePresenter : public Construction {
 public:
  void RefreshState() override;
  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;
  void OnPlayerEnterPreviewTrigger() override;

  SculptureBillboardPresenter* Billboard() const { return sculptureBillboardPresenter.Get(); }

 private:
  engine::Handle<SculptureBillboardPresenter> sculptureBillboardPresenter;
  std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;

  BOOST_DESCRIBE_CLASS(SculpturePresenter, (Construction), (), (), (sculptureBillboardPresenter))
};
