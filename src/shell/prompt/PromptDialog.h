#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"
#include "shell/prompt/PromptManager.h"

class BaseButton;
namespace engine::ui {
class Text;
}

// The server's message with up to one button per slot: one that closes the dialog, one that
// opens a link and leaves it open, or one that quits the game. Without a visible button the
// close cross shows instead. Stays loaded once shown.
class PromptDialog : public BaseDialog {
 public:
  engine::Handle<engine::ui::Text> description;
  std::vector<engine::Handle<BaseButton>> buttons;  // the slots, in order
  engine::Handle<engine::Object> buttonRow;         // holds the slots; hidden when none shows
  std::string greenSprite;
  std::string redSprite;

  PromptDialog& SetData(const PromptManager::AlertModel& alert);
  PromptDialog& SetDescription(std::string text);

  void Show() override { ShowWithFade(); }
  void Dismiss() override { DismissWithFade(); }

  // Whether a link from the server may be handed to the device: a web page (http, https)
  // or a store page (market), with no blanks or control characters.
  static bool IsOpenableLink(std::string_view url);

 protected:
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void Fill(BaseButton& slot, const PromptManager::AlertModel::ButtonItem& item);

  BOOST_DESCRIBE_CLASS(PromptDialog, (BaseDialog), (description, buttons, buttonRow, greenSprite, redSprite),
                       (), ())
};
