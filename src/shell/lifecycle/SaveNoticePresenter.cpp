#include "shell/lifecycle/SaveNoticePresenter.h"

#include "engine/scene/Scene.h"
#include "platform/PreferenceStore.h"
#include "shell/GameConstant.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/WeakTipDialog.h"

void SaveNoticePresenter::OnUpdate(float) {
  const platform::PreferenceStore* store = Ctx().Device().preferences;
  // Tips need the island's dialogs and texts.
  if (!store || Ctx().GetWorld().ActiveScene().Name() != GameConstant::Scene::kBrisktorScene) return;
  if (store->StartedAfresh() && !toldAfresh_) {
    toldAfresh_ = true;
    Tell(kStartedAfreshKey);
  }
  if (store->Saving()) {
    toldFailing_ = false;
  } else if (!toldFailing_) {
    toldFailing_ = true;
    Tell(kSaveFailedKey);
  }
}

void SaveNoticePresenter::OnPause(bool paused) {
  // The save on the way out may have failed where the last one worked; say so on return.
  if (!paused) toldFailing_ = false;
}

void SaveNoticePresenter::Tell(const char* key) {
  if (WeakTipDialog* tip = DialogManager::GetDialog<WeakTipDialog>()) tip->SetDescribe(key).Show();
}
