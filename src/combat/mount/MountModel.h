#pragma once
#include "combat/mount/MountSaveModel.h"

struct MountSO;

// One mount: its data record and what is stored of it.
struct MountModel {
  const MountSO* metaModel = nullptr;
  MountSaveModel saveModel;
};
