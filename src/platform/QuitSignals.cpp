/*
 * Sets a process-wide flag from a signal handler, and Take reads and clears it in one step. The
 * flag and the saved actions belong to the process, not to an object, so keep one QuitSignals
 * alive at a time.
 */
#include "platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace platform {

namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

struct sigaction previousInt {};
struct sigaction previousTerm {};

extern "C" void OnQuitSignal(int) {
  requested.store(true, std::memory_order_relaxed);
}

void Install(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks; the next one finds the default handler back and ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(signal, &action, &previous);
}

}  // namespace

QuitSignals::QuitSignals() {
  // Cleared before the handlers go in, so a signal arriving during construction is kept.
  requested.store(false);
  Install(SIGINT, previousInt);
  Install(SIGTERM, previousTerm);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

bool QuitSignals::Take() {
  // Signals that arrive between two calls merge into one true.
  return requested.exchange(false);
}

}  // namespace platform
