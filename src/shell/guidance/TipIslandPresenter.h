#pragma once
#include <memory>
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"
#include "progression/quest/QuestsManager.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class ArrowGuiderPresenter;

// The quest panel on the HUD: the current quest's icon, text and progress, a claim view that
// pays a finished quest's coins, and a button that shows the quest's target for a second. It
// also leads the world arrow for quests that lead with one.
class TipIslandPresenter : public engine::Component {
 public:
  using QuestItemModel = QuestsManager::QuestItemModel;

  void OnQuestItemModelStatusChanged(QuestItemModel* questItemModel);
  void Show(bool playAni);
  void RefreshView();
  void ResetState();

  const QuestItemModel* ShownQuest() const { return curQuestItemModel.get(); }
  engine::Object* CompleteView() const { return completeViewObj.Get(); }
  engine::ui::Button* GetRewardButton() const;
  engine::ui::Button* FindTargetButton() const;
  ArrowGuiderPresenter* Arrow() const;
  float Alpha() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  bool LeadsWithArrow(const QuestItemModel& quest) const;
  void ShowArrowAt(const QuestItemModel& quest);
  void HideArrow();
  void AddExploreFinger();
  void OnGetRewardClicked();
  void OnFindTargetClicked();
  void BuildShowAni();
  void SetIcon(const QuestItemModel& quest);

  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::ui::RectTransform> compassYellowTrans;
  engine::Handle<engine::Object> compassBlueObj;
  engine::Handle<engine::Object> compassYellowIconTrans;
  engine::Handle<engine::ui::Image> taskBgRect;
  engine::Handle<engine::ui::RectTransform> taskBgRectRectTrans;
  engine::Handle<engine::Object> taskIconBg;
  engine::Handle<engine::ui::Image> taskIcon;
  engine::Handle<engine::ui::Image> taskProcessBar;
  engine::Handle<engine::Object> taskProgressBgTrans;
  engine::Handle<engine::ui::Text> taskProgressText;
  engine::Handle<engine::ui::CanvasGroup> detailCanvasGroup;
  engine::Handle<engine::ui::RectTransform> detailRectTrans;
  engine::Handle<engine::ui::Text> descriptionText;
  engine::Handle<engine::Object> taskViewObj;
  engine::Handle<engine::Object> completeViewObj;
  engine::Handle<engine::ui::Button> getRewardBtn;
  engine::Handle<engine::ui::Button> findTargetBtn;
  mutable engine::Handle<ArrowGuiderPresenter> arrowGuiderPresenter;

  engine::TweenSequence showAni;
  engine::Tween fillAni_;
  // Shared, so a quest popped from the stack stays readable until the panel moves on.
  std::shared_ptr<QuestItemModel> curQuestItemModel;
  bool isFirstTimeClickGetRewardBtn = true;
  bool isShowingProgressAni = false;
  float ptf = 0.08f;
  bool sendTracker = false;

  BOOST_DESCRIBE_CLASS(TipIslandPresenter, (engine::Component), (),
                       (canvasGroup, compassYellowTrans, compassBlueObj, compassYellowIconTrans, taskBgRect,
                        taskBgRectRectTrans, taskIconBg, taskIcon, taskProcessBar, taskProgressBgTrans,
                        taskProgressText, detailCanvasGroup, detailRectTrans, descriptionText, taskViewObj,
                        completeViewObj, getRewardBtn, findTargetBtn, arrowGuiderPresenter, ptf),
                       ())
};
