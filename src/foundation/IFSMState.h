#pragma once

// One state of a CommonStateMachine.
class IFSMState {
 public:
  virtual ~IFSMState() = default;
  virtual void OnEnter() = 0;
  virtual void OnTick() = 0;
  virtual void OnExit() = 0;
};
