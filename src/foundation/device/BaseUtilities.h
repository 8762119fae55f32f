#pragma once
#include <cstdint>
#include <string>

// Facts about the app, the device and its clock, as the backend requests and the dialogs
// need them, and the mail hand-off. Texts are those the backend expects of an Android phone.
class BaseUtilities {
 public:
  // Identity and app facts.
  static std::string AppId();
  static std::string AppName();
  static std::string CommonParamAppName() { return "Corvantis"; }
  static std::string Channel() { return "Google Play"; }
  static std::string GetVersionName();
  static std::string GetPhoneType() { return "android"; }
  static std::string GetDeviceType() { return "android"; }
  static std::string GetModel();
  static std::string GetOSN();
  static std::string GetBuildVersion() { return GetOSN(); }
  static std::string GetOSV();
  static std::string GetSystemPreferedLanguages();
  // The region of the first preferred language ("en-US,ja-JP" -> "US"); empty without one.
  static std::string GetSystemCountry();
  // The operator's name, despite the name.
  static std::string GetNetworkType();
  // The standard offset from UTC, daylight saving not applied: whole hours, plus ".5" when
  // the minute part is exactly 30 (+09:30 -> "9.5", +05:45 -> "5", -03:30 -> "-3").
  static std::string GetTimeZone();
  // "{width}x{height}" of the screen in pixels.
  static std::string GetResolution();
  static std::string GetIDFA() { return {}; }
  static std::string GetInstallId() { return {}; }
  static std::string GetCarrier() { return {}; }
  static std::string GetCarrierCode() { return {}; }
  static bool IDFAIsNotDetermined() { return false; }
  static bool IsATTrackingAuthorized() { return true; }
  // Secure storage keeps nothing on this platform.
  static std::string GetKeyChainValue(const std::string&) { return {}; }
  static void SaveKeyChainValue(const std::string&, const std::string&) {}
  static void RemoveKeyChainValue(const std::string&) {}
  // A new random id, "0f8fad5b-d9cb-469f-a165-70867728950e".
  static std::string UUID();
  // The request signature.
  static std::string GetXCode(uint32_t s, const std::string& u, int32_t l, int64_t t, int64_t st);

  // The device clock, milliseconds and whole seconds since 1970 UTC.
  static int64_t GetTimeStamp();
  static int64_t GetTimestampInMS() { return GetTimeStamp(); }
  static int32_t GetTimeStampUnitSecond();

  // One vibration of `milliseconds`, whatever the vibration switch says; the three strengths
  // are the same buzz.
  static void VibrateLight(int64_t milliseconds);
  static void VibrateMedium(int64_t milliseconds);
  static void VibrateHeavy(int64_t milliseconds);

  // Opens the mail app on "mailto:{to}?subject=..&cc=..&bcc=..&body=..", each value
  // percent-encoded on its own, handed to the platform as one address.
  static void SendEmail(const std::string& toEmail, const std::string& subject, const std::string& cc,
                        const std::string& bcc, const std::string& body);
  static std::string MailAddress(const std::string& toEmail, const std::string& subject,
                                 const std::string& cc, const std::string& bcc, const std::string& body);

  // The app versions of the previous and this launch, as recorded by TrySaveLastVersionValue.
  static std::string LastVersionValue();
  static std::string CurrentRecordedVersionValue();
  static void TrySaveLastVersionValue();
  // Whether the recorded previous version is below `comparedVersion`, part by dotted part.
  static bool LastVersionBelowComparedVersion(const std::string& comparedVersion);
};
