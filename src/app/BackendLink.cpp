/*
 * Picks one transport for the run from the settings: a libcurl one when a backend URL is set,
 * otherwise a built-in server whose answers come from a plain call in this process.
 */
#include "app/BackendLink.h"

#include "foundation/network/RequestSignature.h"
#include "platform/CurlHttpTransport.h"
#include "platform/DeviceClock.h"
#include "platform/LocalHttpTransport.h"
#include "services/backend/BackendServer.h"

namespace app {

BackendLink::BackendLink(const OperatorSettings& settings, const platform::DeviceClock* clock,
                         uint64_t seed) {
  if (!settings.backendUrl.empty()) {
    transport_ = std::make_unique<platform::CurlHttpTransport>(settings.backendCaFile);
    return;
  }
  BackendServer::Options options;
  options.sign = RequestSignature::WithSecret(settings.signatureSecret);
  options.jmo = settings.defaultJmo;
  options.now = [clock] { return clock ? clock->UtcMillis() : 0; };
  options.seed = seed;
  local_ = std::make_unique<BackendServer>(std::move(options));
  // The handler keeps a bare pointer to the server that local_ owns. Members are destroyed in
  // reverse order, so transport_ goes before local_.
  transport_ = std::make_unique<platform::LocalHttpTransport>(
      [server = local_.get()](const platform::HttpRequest& request) { return server->Handle(request); });
}

BackendLink::~BackendLink() = default;

}  // namespace app
