#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "world/construction/Construction.h"

// The statue whose level is the player's. It stands in one of seven looks, one per five-level
// tier; its info area opens the upgrade dialog, and the look changes only when a tier is
// completed (or the statue is built).
class StatuePresenter : public Construction {
 public:
  void RefreshState() override;
  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;
  void OnPlayerEnterPreviewTrigger() override;

  // The look standing now (null before the first refresh).
  engine::Object* Model() const { return CurConstructionObj(); }

 private:
  // The renderers of the current look and the look each had when it was made.
  std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;
  std::vector<engine::MeshLook> materials;

  BOOST_DESCRIBE_CLASS(StatuePresenter, (Construction), (), (), ())
};
