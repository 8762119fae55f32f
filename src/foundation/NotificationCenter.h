#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/Singleton.h"

// The process-wide publish/subscribe hub. Handlers run at once, inside the post, over a
// snapshot: changes made during a post take effect from the next post on.
class NotificationCenter : public Singleton<NotificationCenter> {
 public:
  enum class Name {
    ApplicationDidEnterBackground,
    ApplicationDidEnterForeground,
    PlayerDeath,
    TerrainNeedDisplayEnemy,
    PlayerCareerChanged,
    WeaponUpgraded,
    CareerHomeUpgrade,
    StatueLevelChanged,
    NeedSilence,
    ResourceNotEnough,
    PlayerRidingStateChanged,
    NpcPutResource,
    ClearCampOnceTime,
    MountFenceBuilt,
  };
  using Args = std::vector<std::any>;
  using NotificationHandler0 = std::function<void()>;
  using NotificatonHandlerN = std::function<void(const Args&)>;

  static NotificationCenter& DefaultCenter() { return Instance(); }

  // A scene component observer is skipped and dropped once it has been destroyed.
  void AddObserver(const engine::Tracked* observer, Name name, NotificationHandler0 handler);
  void AddObserver(const engine::Tracked* observer, Name name, NotificatonHandlerN handler);
  void RemoveObserver(const engine::Tracked* observer, Name name);
  void RemoveAllObserver(Name name);
  void PostNotification(Name name, const Args& args = {});

 private:
  struct Entry {
    const engine::Tracked* observer;
    std::weak_ptr<engine::Tracked*> alive;
    std::variant<NotificationHandler0, NotificatonHandlerN> handler;
  };
  static bool IsAlive(const Entry& e);
  void AddObserverFunc(const engine::Tracked* observer, Name name,
                       std::variant<NotificationHandler0, NotificatonHandlerN> handler);

  std::map<Name, std::vector<Entry>> notifications_;
};
