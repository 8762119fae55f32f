#pragma once
#include <string>

// The two ids the backend issues to an installation, kept in the preference store.
class UDIDManager {
 public:
  struct Keys {
    static constexpr const char* UDID_KEY = "QK.VW.UM.U";
    static constexpr const char* AUID_KEY = "QK.VW.UM.A";
  };

  // The device id; empty before the backend issued one.
  static std::string UDID();
  // The account id; empty before the backend issued one.
  static std::string AUID();
};
