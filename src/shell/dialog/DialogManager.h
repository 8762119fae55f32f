#pragma once
#include <boost/core/type_name.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class BaseDialog;

// The pop-ups of the game: at most one live dialog of each type, loaded on first request
// from content/ui/<ClassName>.json below one persistent parent and kept while it lives.
// A dialog that dismisses with destroy is loaded afresh on its next request.
//   DialogManager::GetDialog<WeakTipDialog>()->SetDescribe("error_no_ad").Show();
class DialogManager {
 public:
  // The live dialog of type T, loaded when there is none. A bad or missing layout throws the
  // content error that names it.
  template <class T>
  static T* GetDialog() {
    return dynamic_cast<T*>(Load(NameOf<T>()));
  }
  template <class T>
  static bool IsDialogLoaded() {
    return Find(NameOf<T>()) != nullptr;
  }
  template <class T>
  static bool IsDialogShowing() {
    return IsShowing(Find(NameOf<T>()));
  }
  static bool IsAnyDialogShowing();
  // The type names of the dialogs showing now, in loading order (for tools).
  static std::vector<std::string> ShowingDialogNames();
  // Dismisses every live dialog that is showing, each its own way.
  static void DismissAllDialog();
  // The persistent object "DialogParent" (tag "DialogParent") that holds every dialog.
  static engine::Object& DialogParent();

  // The class name without its namespace: the dialog's layout key.
  template <class T>
  static std::string NameOf() {
    const std::string full = boost::core::type_name<T>();
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
  }

 private:
  static BaseDialog* Find(std::string_view name);
  static BaseDialog* Load(const std::string& name);
  static bool IsShowing(const BaseDialog* dialog);
};
