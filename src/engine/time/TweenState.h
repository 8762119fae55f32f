#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Binding.h"
#include "engine/time/Ease.h"

namespace engine {

// What a looping tween does at the end of each loop: start over, or play back.
enum class LoopType { Restart, Yoyo };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo)

namespace detail {

// The timeline of one tween: either a leaf that sets a value, or a sequence of steps. The
// Tween and TweenSequence handles configure it; TweenList plays the top-level ones.
//
// A leaf reads its start value the first time it plays, and loops, yoyos and restarts
// replay from that value. A sequence places each step at a time; moving the playhead forward
// plays the steps it reaches in time order and fires the callbacks it passes; moving it back
// (yoyo, restart) returns steps towards their start in reverse order and fires nothing, but
// a callback moved back over fires again when passed forward. A sequence's ease is clamped
// to its timeline, so Back and Elastic only bend it.
class TweenState {
 public:
  struct Step {
    std::shared_ptr<TweenState> tween;  // or, when null, a callback
    std::function<void()> callback;
    double at = 0;
    bool fired = false;
  };

  // Leaf.
  double duration = 0;
  std::function<void()> capture;     // reads the start value
  std::function<void(float)> apply;  // sets the value at an eased fraction
  Binding target;                    // the object it changes, if any
  // Sequence.
  bool isSequence = false;
  std::vector<Step> steps;  // sorted by `at`, ties in the order added
  double lastAt = 0;        // where Join places a step
  double minLength = 0;     // raised by intervals

  // Settings.
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  double delay = 0;  // before the first loop only
  bool unscaled = false;
  bool autoKill = true;
  Binding binding;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // Playback of a top-level tween.
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool nested = false;  // owned by a sequence, which plays it
  double elapsed = 0;   // delay included

  // Neither its owner nor its target is being destroyed.
  bool Alive() const { return binding.Alive() && target.Alive(); }
  double LoopLength() const;
  // All loops; infinite when endless.
  double Span() const;

  void AddStep(Step step);

  // Top level: moves the clock by dt and completes when the end is reached.
  void Advance(double dt);
  void Complete();
  void Restart();
  // Drops every function held, once nothing of this tween is running.
  void Release();

  // Puts the playhead at `t` (0..Span); `forward` tells the direction it came from.
  void MoveTo(double t, bool forward);

 private:
  bool Reversed(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  void Locate(double t, int& loop, double& inLoop) const;
  void MoveLeaf(double t, bool forward);
  void MoveSequence(double t, bool forward);
  void MoveInner(double q);
  void PassForward(double to, bool fire);
  void PassBackward(double to);
  // Every step back to its start, last first; callbacks may fire again.
  void RewindSteps();
  void EnterNextLoop();
  void EnterPreviousLoop();
  void Rewind();
  void Finish();

  bool started_ = false;
  bool atEnd_ = false;
  double position_ = 0;
  int loop_ = 0;      // sequence: loop being played
  double inner_ = 0;  // sequence: eased playhead within the loop
};

}  // namespace detail
}  // namespace engine
