#pragma once
#include <cstdint>
#include <string>

#include "engine/time/Task.h"
#include "foundation/Singleton.h"

// The two ids the backend issues to an installation: the device id and the account id. Fetched
// once from the backend, then read from the preference store at every launch.
class UDIDManager : public Singleton<UDIDManager> {
 public:
  struct Keys {
    static constexpr const char* UDID_KEY = "QK.VW.UM.U";
    static constexpr const char* AUID_KEY = "QK.VW.UM.A";
    static constexpr const char* AUID_CREATED_TIME_KEY = "QK.VW.UM.ACTK";
    static constexpr const char* GDPR_KEY = "QK.VW.UM.GK";
    static constexpr const char* UDID_KEYCHAIN_KEY = "com.trvx.keychain.uniqueDeviceIDKey";
  };
  static constexpr int kMaxAttempts = 5;

  // The device id: cached, else stored, else in secure storage, else empty (looked up again
  // at the next call).
  static std::string UDID();
  // The account id as stored; empty before the backend issued one.
  static std::string AUID();
  // Both ids are known.
  bool IsReady() const;
  // Completes at once when ready, else fetches; fails with the error of the fifth failed
  // attempt. Ready afterwards only if the reply carried both ids. The delay has no effect.
  engine::Task<void> TryFetchAsync(double delay);
  // The fetch: up to five requests, with time-outs of 10, 10, 11, 14 and 17 s.
  static engine::Task<void> St(double delay);

  // The "gdpr" flag of the last reply that carried data.
  static bool GDPR();
  // When the account id was issued, device UTC milliseconds; stores now when unknown.
  static int64_t AUIDCreatedTs();
  static void CleanUDID();

  // The time-out of the request after `failCount` failures, seconds.
  static double TimeoutSeconds(int failCount);

 private:
  // Keeps the ids of a reply that carries both, and its "gdpr" flag.
  static void TakeReply(const std::string& body);

  std::string udid;
  bool gdpr = false;
};
