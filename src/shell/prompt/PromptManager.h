#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/Task.h"
#include "foundation/SingletonMono.h"
#include "platform/HttpTransport.h"

// Once per launch, asks the backend whether there is a message for this player (a notice,
// an update request, a closing announcement) and shows it in PromptDialog. The last alert
// shown is stored; one marked NeedRepeat is shown again from storage when the backend
// cannot be reached, one marked repeating is shown every time the backend sends it.
class PromptManager : public SingletonMono<PromptManager> {
 public:
  static constexpr const char* kFullTypeName = "PromptManager";
  static constexpr double kTimeoutSeconds = 5;

  struct Keys {
    static constexpr const char* LATEST_ALERT_ID = "QK.VW.PRO_M.LAID";
    static constexpr const char* LATEST_SERVER_ALERT_MODEL = "QK.VW.PRO_M.LSAM";
  };

  // {"id", "title", "content", "buttons": [{"type", "name", "open_url"}], "is_repeat", "force",
  // "type"}, enumerations as numbers. Missing or null members keep their defaults.
  struct AlertModel {
    struct ButtonItem {
      enum class AlertButtonType { Normal = 0, OpenURL = 1, CloseApp = 2 };
      AlertButtonType CurrentButtonType = AlertButtonType::Normal;
      std::string Name;
      std::string OpenUrlStr;
      // Run by a Normal button before the dialog closes; not part of the JSON.
      std::function<void()> ClickAction;
    };
    enum class AlertType { Normal = 0, NeedRepeat = 1 };

    std::string AlertID;
    std::string Title;  // carried and stored, not shown
    std::string Content;
    std::vector<ButtonItem> ButtonItems;
    bool IsRepeat = false;
    bool Force = false;  // carried and stored, not acted on
    AlertType CurrentAlertType = AlertType::Normal;

    // Throws nlohmann::json::exception for a member of the wrong type.
    static AlertModel FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
  };

  // Fetches the alert and deals with it: called once per launch, after the splash has gone.
  void VerifyAppAvailable();
  // The stored alert; none when nothing is stored, it does not parse, or it has no id.
  std::optional<AlertModel> LatestAlertModel() const;
  // Stores the alert's id and JSON; no alert (or one without an id) clears both.
  void SaveAlertModel(const AlertModel* alert);
  void ShowPromptDialog(const AlertModel& alert);
  // Shows the stored alert again when it is of type NeedRepeat.
  void DealLatestAlertModel();

  // Sends a prepared request with a time-out of `timeoutSeconds`; the handler gets the reply
  // text and no error for an answer of 200, else an empty text and the failure.
  using CompletionHandler = std::function<void(const std::string& text, std::exception_ptr error)>;
  engine::Task<void> NetworkRequest(platform::HttpRequest request, double timeoutSeconds,
                                    CompletionHandler completionHandler);

 private:
  void OnPromptReply(const std::string& text, const std::exception_ptr& error);
};
