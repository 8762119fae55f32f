#pragma once

namespace platform {

// Turns SIGINT and SIGTERM into a request to quit that the frame loop reads, so the game can go
// to the background and save first. The handler only sets an atomic flag. A second signal of the
// same kind ends the process at once, for a game that hangs while quitting.
class QuitSignals {
 public:
  // Installs the handlers; the destructor puts the previous ones back.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // True once after each signal.
  bool Take();
};

}  // namespace platform
