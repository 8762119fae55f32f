/*
 * Collects log entries in memory, uploads them in batches and mirrors undelivered ones to the
 * preference store. Log fills mQueue; a report moves entries from there into reportingQueue, which
 * is what gets uploaded and is cleared on delivery. Reports are triggered by the threshold, a
 * forced entry, the fallback timer or a move to the background. All of them go through
 * ReportAsync, where isReporting keeps uploads from overlapping. The state lives in the engine
 * context and is shared by every method.
 */
#include "services/analytics/ServerLogManager.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Timer.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/log/LogEvent.h"
#include "foundation/network/NetworkHelper.h"
#include "foundation/network/TimeCorrectionManager.h"
#include "platform/Crypto.h"
#include "platform/PreferenceStore.h"
#include "services/analytics/ServerLogWrapper.h"

namespace {

struct LogState {
  std::deque<LogEvent> mQueue;
  // The current batch. It stays here after a failed upload, so Save and both counts must include
  // it.
  std::deque<LogEvent> reportingQueue;
  bool isInitialized = false;
  // The stored entries are in the queue, so a save cannot overwrite them unread.
  bool isLoaded = false;
  bool isReporting = false;
  engine::TimerHandle timer;
};

LogState& State() {
  return engine::Context::Current().Single<LogState>();
}

void DebugCount(const char* operation) {
  const LogState& state = State();
  engine::LogInfo("ServerLogManager.{} | currentQueueCount = {}", operation,
                  state.mQueue.size() + state.reportingQueue.size());
}

nlohmann::ordered_json CommonHeader() {
  nlohmann::ordered_json header = nlohmann::ordered_json::object();
  for (const auto& [key, value] : URLHelper::CommonParams()) header[key] = value;
  return header;
}

platform::HttpRequest UploadRequest(const std::deque<LogEvent>& batch) {
  const nlohmann::ordered_json body = ServerLogWrapper::Body(
      batch, CommonHeader(), TimeCorrectionManager::Instance().CurrentServerTimestamp());
  // Invalid UTF-8 in an entry is replaced; the default handler would throw, and one bad string
  // would block the whole batch.
  const std::string json = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  engine::LogInfo("json serialize success, will report---------------------------{}", json);
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Post;
  request.url = URLHelper::AssembleGetURLStr(URLHelper::APP_LOG);
  // The body must stay gzip-compressed for as long as the Content-Encoding header below says so.
  request.body = ServerLogManager::Compress(json);
  request.headers = {{"Content-Type", "application/json;charset=utf-8"}, {"Content-Encoding", "gzip"}};
  // The upload may take as long as it needs.
  request.timeoutSeconds = std::nullopt;
  return request;
}

}  // namespace

void ServerLogManager::Init() {
  LogState& state = State();
  if (state.isInitialized) return;
  EnsureLoaded();
  TryReport();
  state.isInitialized = true;
}

void ServerLogManager::Log(LogEvent entry) {
  LogState& state = State();
  // When full, the new entry is dropped and the older ones stay. The limit counts mQueue alone,
  // not the batch.
  if (state.mQueue.size() >= MAX_QUEUE_SIZE) return;
  engine::LogInfo("LogEventServer->event:{},label:{}", entry.event.value_or(""), entry.label.value_or(""));
  state.mQueue.push_back(std::move(entry));
  DebugCount("Log");
  TryReport();
}

void ServerLogManager::ForceLog(LogEvent entry) {
  State().reportingQueue.push_back(std::move(entry));
  DebugCount("ForceLog");
  Report(false);
}

void ServerLogManager::TryReport() {
  // The batch counts too: 30 entries left from a failed upload and 70 in the queue reach the
  // threshold of 100.
  if (QueueCount() + BatchCount() >= reportThreshold) Report(false);
}

void ServerLogManager::Report(bool needSave) {
  ReportAsync(needSave);
}

void ServerLogManager::OnAppPause() {
  Report(true);
}

engine::Task<void> ServerLogManager::ReportAsync(bool needSave) {
  LogState& state = State();
  DebugCount("Report");
  // Stored before anything can return early: an upload in flight or an empty queue must not
  // leave entries only in memory when the process ends in the background.
  if (needSave) Save();
  if (state.mQueue.empty() || state.isReporting) co_return;
  platform::HttpRequest request;
  try {
    // Each attempt that gets this far moves the fallback upload to 180000 ms, or three minutes,
    // from now.
    RefreshTimer();
    // Tops up whatever the batch still holds: 30 entries left from a failure take at most 70 more.
    // Taking from the front keeps the oldest entries first.
    while (!state.mQueue.empty() && state.reportingQueue.size() < reportThreshold) {
      state.reportingQueue.push_back(std::move(state.mQueue.front()));
      state.mQueue.pop_front();
    }
    request = UploadRequest(state.reportingQueue);
  } catch (...) {
    // isReporting is not set yet, so there is nothing to undo, and entries already moved stay in
    // the batch for the next attempt.
    ExceptionHelper::Handle(std::current_exception());
    co_return;
  }
  bool delivered = false;
  // Set before the wait, during which other calls can run; without it they would send the same
  // batch again.
  state.isReporting = true;
  try {
    engine::Task<platform::HttpResponse> sent = NetworkHelper::Send(std::move(request));
    const platform::HttpResponse response = co_await sent;
    // Only status 200 counts as delivered; even a 204 keeps the batch.
    delivered = response.status == 200;
  } catch (const engine::TaskCancelled&) {
    // Cancellation is passed on, but the flag must be cleared first or no later report would ever
    // start.
    State().isReporting = false;
    throw;
  } catch (...) {
    delivered = false;
  }
  LogState& after = State();
  after.isReporting = false;
  try {
    if (delivered) {
      after.reportingQueue.clear();
      // What was stored may hold the batch just delivered; a relaunch must not send it again.
      const platform::PreferenceStore* store = PlayerPrefs::Store();
      // Rewrites the store only if it holds something, which spares a write after ordinary
      // deliveries.
      if (store && !store->GetString(Keys::KEY_MAIN_QUEUE).empty()) Save();
      co_return;
    }
    engine::LogInfo("ServerLogManager >>>> Report | 发送失败!");
    if (needSave && !after.reportingQueue.empty()) {
      // Puts the failed batch back in front: batch A, B and queue C become A, B, C. No size check
      // applies here, so mQueue may pass 2000, and Log then refuses entries until it shrinks.
      std::deque<LogEvent> waiting = std::move(after.mQueue);
      after.mQueue = std::move(after.reportingQueue);
      after.reportingQueue.clear();
      for (LogEvent& entry : waiting) after.mQueue.push_back(std::move(entry));
      Save();
    }
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

void ServerLogManager::Save() {
  platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  EnsureLoaded();
  const LogState& state = State();
  std::vector<LogEvent> waiting(state.reportingQueue.begin(), state.reportingQueue.end());
  waiting.insert(waiting.end(), state.mQueue.begin(), state.mQueue.end());
  // The write replaces the whole stored value. An empty list is stored as an empty string, which
  // Load reads as nothing stored.
  store->SetString(Keys::KEY_MAIN_QUEUE, waiting.empty()
                                             ? std::string()
                                             : LogEvent::ListToJson(waiting).dump(
                                                   -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ServerLogManager::EnsureLoaded() {
  if (State().isLoaded) return;
  // Marked before loading, so stored text that cannot be parsed is not tried again by later saves.
  State().isLoaded = true;
  Load();
}

void ServerLogManager::Load() {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  if (!store) return;
  const std::string stored = store->GetString(Keys::KEY_MAIN_QUEUE);
  if (stored.empty()) return;
  try {
    std::vector<LogEvent> entries = LogEvent::ListFromJson(nlohmann::ordered_json::parse(stored));
    // Reached only once the whole text has been parsed, so bad JSON adds nothing to the queue and
    // is just logged.
    for (LogEvent& entry : entries) State().mQueue.push_back(std::move(entry));
  } catch (const std::exception& e) {
    engine::LogInfo("ServerLogManager.Load: {}", e.what());
  }
}

std::string ServerLogManager::Compress(std::string_view bytes) {
  return platform::Crypto::GzipCompress(bytes);
}

void ServerLogManager::RefreshTimer() {
  LogState& state = State();
  state.timer.Cancel();
  state.timer = engine::After(std::chrono::milliseconds(reportInterval)).Unscaled().Do([] { Report(false); });
}

size_t ServerLogManager::QueueCount() {
  return State().mQueue.size();
}

size_t ServerLogManager::BatchCount() {
  return State().reportingQueue.size();
}

bool ServerLogManager::IsReporting() {
  return State().isReporting;
}
