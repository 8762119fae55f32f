#pragma once
#include <functional>

// The consent gate: asks once, stores the answer and reports it. Nothing in the game runs it.
class GDPRHelper {
 public:
  struct RunState {
    bool IsDialogDismiss = false;
  };

  static void TryShowGDPRDialog(float delaySeconds, std::function<void(bool consent)> dismissAction);
  static bool hasUserConsent();
  static void SetHasUserConsent(bool consent);
  static bool IsGDPRDialogShown();
  static void SetIsGDPRDialogShown(bool shown);
  static bool ShouldShowGDPRDialog() { return true; }
  static class GDPRDialog& CreateGDPRDialog();
  static RunState& State();
};
