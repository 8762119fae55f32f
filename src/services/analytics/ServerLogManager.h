#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/Task.h"

class LogEvent;

// The game's own analytics log: entries wait in a queue that is kept in the preference store
// and are uploaded to the backend in gzip batches of up to 100. Whatever has not been
// delivered is stored on every move to the background, and a delivered batch is dropped from
// the store, so an entry is neither lost nor sent again by a relaunch.
class ServerLogManager {
 public:
  struct Keys {
    static constexpr const char* KEY_MAIN_QUEUE = "KEY_MAIN_QUEUE";
  };
  static constexpr size_t MAX_QUEUE_SIZE = 2000;
  static constexpr size_t reportThreshold = 100;
  // The fallback upload, milliseconds.
  static constexpr int64_t reportInterval = 180000;

  // Once per process: the stored entries behind those already queued, then an upload when
  // 100 are waiting.
  static void Init();
  // Queues an entry; dropped when 2000 are waiting.
  static void Log(LogEvent entry);
  // Straight into the next batch, with an upload at once.
  static void ForceLog(LogEvent entry);
  static void TryReport();
  // One upload attempt; nobody waits. With `needSave` the entries are stored first, and a
  // failed batch is put back in front of the queue.
  static void Report(bool needSave);
  // Going to the background.
  static void OnAppPause();
  // Stores what is waiting: the batch not yet delivered, then the queue.
  static void Save();
  static void Load();
  static std::string Compress(std::string_view bytes);
  static void RefreshTimer();

  // Entries waiting in the queue and in the batch.
  static size_t QueueCount();
  static size_t BatchCount();
  static bool IsReporting();

 private:
  static engine::Task<void> ReportAsync(bool needSave);
  static void EnsureLoaded();
};
