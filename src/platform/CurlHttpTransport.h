#pragma once
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/HttpCompletions.h"
#include "platform/HttpTransport.h"

namespace platform {

// Real HTTP through libcurl's multi interface, moved on by Poll() each frame and never blocking
// it. HTTPS verifies the certificate and the host name; plain http is allowed to this machine
// only (127.0.0.0/8, localhost, ::1) and refused elsewhere as ConnectionFailed. Redirects are
// not followed. Destroying the transport drops what is pending without calling back.
class CurlHttpTransport : public HttpTransport {
 public:
  // `trustedCertificates`: a PEM bundle trusted in place of the system's, for a backend with a
  // private authority; empty trusts the system's.
  explicit CurlHttpTransport(std::filesystem::path trustedCertificates = {});
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  void Send(HttpRequest request, HttpCallback callback) override;
  void Poll() override;
  void CancelAll() override;

  // How many requests are still on the wire.
  std::size_t InFlight() const { return transfers_.size(); }

 private:
  struct Transfer;
  void Finish(Transfer& transfer, int curlCode);
  void Remove(Transfer& transfer);

  void* multi_;
  std::string trustedCertificates_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  HttpCompletions completions_;
};

// Whether a URL host names this machine's loopback: 127.0.0.0/8, localhost, ::1 (bracketed or not).
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
