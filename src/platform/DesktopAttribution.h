#pragma once
#include "platform/Attribution.h"
#include "platform/JsonLinesFile.h"

namespace platform {

// Attribution on a desktop: events and the customer id go to the profile's analytics record.
// It issues no device id of its own.
class DesktopAttribution : public Attribution {
 public:
  explicit DesktopAttribution(JsonLinesFile& record) : record_(record) {}
  void SetCustomerUserId(std::string_view id) override {
    record_.Append({{"service", "attribution"}, {"customer_user_id", id}});
  }
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    record_.Append({{"service", "attribution"}, {"event", name}, {"values", values}});
  }
  std::string DeviceId() override { return {}; }

 private:
  JsonLinesFile& record_;
};

}  // namespace platform
