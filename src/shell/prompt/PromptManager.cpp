/*
 * Fetches the server's alert and decides whether to show it, drop it or fall back on the stored
 * one. NetworkRequest turns each outcome into either a text or an error for OnPromptReply. A reply
 * that reads as an alert settles the matter, shown or not; in the other cases DealLatestAlertModel
 * looks at the stored alert. The store keeps two values, the id of the last alert and its JSON:
 * clearing the JSON while the id stays marks an alert as seen but no longer due.
 */
#include "shell/prompt/PromptManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/Exceptions.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/network/NetworkHelper.h"
#include "foundation/network/URLHelper.h"
#include "platform/PreferenceStore.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/prompt/PromptDialog.h"
#include "world/construction/ConstructionManager.h"

using AlertModel = PromptManager::AlertModel;
using ButtonItem = AlertModel::ButtonItem;

namespace {

constexpr const char* kStatueId = "Statue";

// A member that is absent or null leaves the default; one of another type throws.
template <class T>
void ReadMember(const nlohmann::json& json, const char* key, T& out) {
  if (const auto it = json.find(key); it != json.end() && !it->is_null()) out = it->template get<T>();
}

template <class E>
void ReadEnum(const nlohmann::json& json, const char* key, E& out) {
  // Starts from the current value, so an absent member keeps the default. A number without an
  // enumerator is carried along; PromptDialog::Fill leaves a button of such a kind hidden.
  int value = static_cast<int>(out);
  ReadMember(json, key, value);
  out = static_cast<E>(value);
}

// Asked without making the root: the prompt may come before play has one.
int StatueLevel() {
  return GameCenter::IsNotNull() ? GameCenter::Instance()->GetConstructionManager().ConsLevel(kStatueId) : 0;
}

}  // namespace

AlertModel AlertModel::FromJson(const nlohmann::json& json) {
  // The library's own exception type is thrown for a wrong shape, so callers cover this and
  // ReadMember's failures with one catch.
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "an alert is an object", &json);
  AlertModel alert;
  ReadMember(json, "id", alert.AlertID);
  ReadMember(json, "title", alert.Title);
  ReadMember(json, "content", alert.Content);
  if (const auto buttons = json.find("buttons"); buttons != json.end() && !buttons->is_null()) {
    if (!buttons->is_array()) throw nlohmann::json::type_error::create(302, "buttons is a list", &json);
    for (const nlohmann::json& entry : *buttons) {
      // One malformed button rejects the whole alert, not just itself.
      if (!entry.is_object()) throw nlohmann::json::type_error::create(302, "a button is an object", &json);
      ButtonItem button;
      ReadEnum(entry, "type", button.CurrentButtonType);
      ReadMember(entry, "name", button.Name);
      ReadMember(entry, "open_url", button.OpenUrlStr);
      // ClickAction is not read from JSON, so a Normal button from the server does nothing but
      // close the dialog.
      alert.ButtonItems.push_back(std::move(button));
    }
  }
  ReadMember(json, "is_repeat", alert.IsRepeat);
  ReadMember(json, "force", alert.Force);
  ReadEnum(json, "type", alert.CurrentAlertType);
  return alert;
}

// Writes the keys that FromJson reads, with the kinds as numbers, so a stored alert reads back the
// same apart from ClickAction, which has no JSON form.
nlohmann::ordered_json AlertModel::ToJson() const {
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  for (const ButtonItem& button : ButtonItems)
    buttons.push_back({{"type", static_cast<int>(button.CurrentButtonType)},
                       {"name", button.Name},
                       {"open_url", button.OpenUrlStr}});
  // A braced list whose items are all pairs starting with a string becomes a JSON object, not an
  // array.
  return {{"id", AlertID},
          {"title", Title},
          {"content", Content},
          {"buttons", std::move(buttons)},
          {"is_repeat", IsRepeat},
          {"force", Force},
          {"type", static_cast<int>(CurrentAlertType)}};
}

void PromptManager::VerifyAppAvailable() {
  ParamMap params;
  // Sent as decimal text, "0" while there is no root.
  params["statue"] = std::to_string(StatueLevel());
  NetworkRequest(NetworkHelper::GetRequest(URLHelper::COMMON_PROMPT, params), kTimeoutSeconds,
                 [this](const std::string& text, std::exception_ptr error) { OnPromptReply(text, error); })
      .BoundTo(*this);
}

// The parameters are taken by value because a coroutine can outlive the call that started it;
// references to the caller's temporaries would dangle after the first suspension.
engine::Task<void> PromptManager::NetworkRequest(platform::HttpRequest request, double timeoutSeconds,
                                                 CompletionHandler completionHandler) {
  request.timeoutSeconds = timeoutSeconds;
  std::string text;
  std::exception_ptr error;
  try {
    engine::Task<platform::HttpResponse> sending = NetworkHelper::Send(std::move(request));
    const platform::HttpResponse reply = co_await sending;
    // Status 200 alone counts as success. A 404 reaches the handler as an exception with the text
    // "HTTP 404" and leaves the reply text empty.
    if (reply.status == 200)
      text = reply.body;
    else
      error =
          std::make_exception_ptr(WebRequestException(fmt::format("HTTP {}", reply.status), reply.status));
  } catch (...) {
    // Failures while sending and while waiting both end here, so they reach the handler instead of
    // leaving the task.
    error = std::current_exception();
  }
  // Called outside the try block: an exception thrown by the handler is not taken for a failed
  // request and does not make it run twice.
  if (completionHandler) completionHandler(text, error);
}

void PromptManager::OnPromptReply(const std::string& text, const std::exception_ptr& error) {
  if (!error && !text.empty()) {
    if (const std::optional<nlohmann::json> data = NetworkHelper::DataInResponse<nlohmann::json>(text)) {
      std::optional<AlertModel> alert;
      try {
        alert = AlertModel::FromJson(*data);
      } catch (const nlohmann::json::exception& e) {
        // The alert stays empty after this, so control falls through to the stored one.
        engine::LogWarning("the server's prompt does not read as an alert: {}", e.what());
      }
      if (alert) {
        platform::PreferenceStore* store = PlayerPrefs::Store();
        const std::string shownId = store ? store->GetString(Keys::LATEST_ALERT_ID) : std::string();
        // With "7" as the stored id, an alert "8" is shown, and "7" is shown again only with
        // is_repeat set. An alert without an id is not shown.
        if (!alert->AlertID.empty() && (alert->AlertID != shownId || alert->IsRepeat)) {
          // Recorded before the dialog opens, so the id already counts as seen while the player
          // reads it.
          SaveAlertModel(&*alert);
          ShowPromptDialog(*alert);
        } else if (store) {
          // The id stays, so the same alert is not shown twice unless it repeats.
          store->SetString(Keys::LATEST_SERVER_ALERT_MODEL, "");
        }
        // Also reached when the alert was held back, so a readable reply does not bring up the
        // stored one.
        return;
      }
    }
  }
  DealLatestAlertModel();
}

// No store, no text, unreadable text and a missing id all give the same empty result, which
// callers take as nothing stored.
std::optional<AlertModel> PromptManager::LatestAlertModel() const {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return std::nullopt;
  const std::string stored = store->GetString(Keys::LATEST_SERVER_ALERT_MODEL);
  if (stored.empty()) return std::nullopt;
  try {
    // Parse errors share a base class with the errors FromJson throws, so the one catch below
    // takes both.
    AlertModel alert = AlertModel::FromJson(nlohmann::json::parse(stored));
    if (alert.AlertID.empty()) return std::nullopt;
    return alert;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void PromptManager::SaveAlertModel(const AlertModel* alert) {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  // A null alert or one without an id clears both values, which also forgets which alert was seen
  // last.
  if (!alert || alert->AlertID.empty()) {
    store->SetString(Keys::LATEST_ALERT_ID, "");
    store->SetString(Keys::LATEST_SERVER_ALERT_MODEL, "");
    return;
  }
  // Written outside the try block, so an alert whose text cannot be stored is still remembered as
  // shown.
  store->SetString(Keys::LATEST_ALERT_ID, alert->AlertID);
  try {
    store->SetString(Keys::LATEST_SERVER_ALERT_MODEL, alert->ToJson().dump());
  } catch (const nlohmann::json::exception& e) {
    // Text that is not UTF-8 cannot be written; the stored alert stays as it was.
    engine::LogWarning("the prompt could not be stored: {}", e.what());
  }
}

void PromptManager::ShowPromptDialog(const AlertModel& alert) {
  DialogManager::GetDialog<PromptDialog>()->SetData(alert).Show();
}

void PromptManager::DealLatestAlertModel() {
  // The alert's type decides here, not IsRepeat: IsRepeat lets the same alert through when the
  // server sends it again, while NeedRepeat brings back the stored copy when no usable reply came.
  if (const std::optional<AlertModel> alert = LatestAlertModel();
      alert && alert->CurrentAlertType == AlertModel::AlertType::NeedRepeat)
    ShowPromptDialog(*alert);
}
