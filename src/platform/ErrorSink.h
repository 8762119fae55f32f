#pragma once
#include <functional>
#include <string>

namespace platform {

// Where a device service reports a problem it survives (a damaged save, a failed write). The app
// sends these to the game's log; the default writes them to stderr.
using ErrorSink = std::function<void(const std::string& message)>;

ErrorSink StderrErrorSink();

}  // namespace platform
