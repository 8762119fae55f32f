#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// Trigger contacts between steps: collects this step's touching pairs, reports the pairs that
// began and ended, and drops the pairs of anything that leaves the world without a word.
class TriggerTracker {
 public:
  void Touch(Collider& trigger, Rigidbody& body);
  // Exits first, then enters; callbacks may enable, disable or destroy anything.
  void Dispatch();
  void Forget(const Collider& trigger);
  void Forget(const Rigidbody& body);

 private:
  // Ordered by registration, so callbacks run in the same order on every run.
  struct Pair {
    uint64_t triggerSerial;
    uint64_t bodySerial;
    Collider* trigger;
    Rigidbody* body;
    bool operator<(const Pair& o) const {
      return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : bodySerial < o.bodySerial;
    }
    bool operator==(const Pair& o) const {
      return triggerSerial == o.triggerSerial && bodySerial == o.bodySerial;
    }
  };
  static bool Live(const Pair& pair);
  bool Current(const Pair& pair) const;
  static void Send(const Pair& pair, bool enter);

  std::vector<Pair> current_;   // sorted
  std::vector<Pair> touching_;  // this step, unsorted
};

}  // namespace engine
