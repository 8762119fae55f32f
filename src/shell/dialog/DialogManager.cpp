/*
 * Loads dialogs by type name and tracks them in a list kept by the current engine context. The
 * list holds handles, not owners, so each use goes through Live, which rejects dialogs that are
 * gone or being destroyed. Load reuses a live dialog or opens a new one below the shared parent,
 * and the calls that cover all dialogs work from the same list.
 */
#include "shell/dialog/DialogManager.h"

#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "shell/dialog/BaseDialog.h"

namespace {

constexpr const char* kParentName = "DialogParent";

// The run's loaded dialogs in loading order. An entry whose dialog died stays until the
// next load of its type takes its place.
struct LoadedDialogs {
  std::vector<std::pair<std::string, engine::Handle<BaseDialog>>> entries;
  engine::Handle<engine::Object> parent;
};

LoadedDialogs& Loaded() {
  return engine::Context::Current().Single<LoadedDialogs>();
}

// Alive: not deleted, and not on its way out at the end of this frame.
BaseDialog* Live(const engine::Handle<BaseDialog>& dialog) {
  BaseDialog* d = dialog.Get();
  return d && !d->GetObject().IsDestroying() ? d : nullptr;
}

// The live dialogs as they stand now; a dismissal may change the list behind it.
std::vector<engine::Handle<BaseDialog>> Snapshot() {
  // Holds handles rather than raw pointers, so a dialog destroyed while the caller loops can still
  // be detected.
  std::vector<engine::Handle<BaseDialog>> live;
  for (const auto& [name, dialog] : Loaded().entries)
    if (Live(dialog)) live.push_back(dialog);
  return live;
}

}  // namespace

engine::Object& DialogManager::DialogParent() {
  LoadedDialogs& loaded = Loaded();
  // A parent on its way out counts as missing, so new dialogs are never hung below an object about
  // to vanish.
  if (engine::Object* parent = loaded.parent.Get(); parent && !parent->IsDestroying()) return *parent;
  engine::World& world = engine::Context::Current().GetWorld();
  engine::Object& parent = world.Create(kParentName);
  // Keeps the parent, and the dialogs below it, through a change of scene.
  world.DontDestroyOnLoad(parent);
  parent.SetTag(kParentName);
  loaded.parent = &parent;
  return parent;
}

BaseDialog* DialogManager::Find(std::string_view name) {
  for (const auto& [key, dialog] : Loaded().entries)
    if (key == name) return Live(dialog);
  return nullptr;
}

BaseDialog* DialogManager::Load(const std::string& name) {
  if (BaseDialog* live = Find(name)) return live;
  engine::Context& context = engine::Context::Current();
  engine::Object& root = context.GetUi().Open(name, &DialogParent());
  BaseDialog* dialog = root.Get<BaseDialog>();
  if (!dialog) {
    // Removes the layout that was just opened; otherwise it would stay below the parent with no
    // entry to find it by.
    root.Destroy();
    throw engine::ContentError(context.GetAssets().FileName("ui/" + name), "/objects/0/components",
                               "the root of a dialog carries its dialog component");
  }
  auto& entries = Loaded().entries;
  for (auto& [key, entry] : entries)
    if (key == name) {
      // Reusing the dead entry keeps names unique, and the reloaded dialog takes the old one's
      // place in the order.
      entry = dialog;
      return dialog;
    }
  entries.emplace_back(name, dialog);
  return dialog;
}

// Accepts null, so results of Find and Live can be passed straight in.
bool DialogManager::IsShowing(const BaseDialog* dialog) {
  return dialog && dialog->IsShowing();
}

bool DialogManager::IsAnyDialogShowing() {
  for (const auto& dialog : Snapshot())
    if (IsShowing(Live(dialog))) return true;
  return false;
}

std::vector<std::string> DialogManager::ShowingDialogNames() {
  std::vector<std::string> names;
  for (const auto& [name, dialog] : Loaded().entries)
    if (IsShowing(Live(dialog))) names.push_back(name);
  return names;
}

void DialogManager::DismissAllDialog() {
  // Each handle is checked again right before use, because dismissing one dialog may have closed
  // or destroyed a later one.
  for (const auto& dialog : Snapshot())
    if (BaseDialog* live = Live(dialog); IsShowing(live)) live->Dismiss();
}
