#pragma once
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/IFSMState.h"

// The state machine the enemies run on. Transitions are keyed by the class of their source
// state; a state's own transitions are tried before the any-state ones, in insertion order.
class CommonStateMachine {
 public:
  struct Transition {
    std::function<bool()> Condition;
    IFSMState* To;
  };

  void AddTransition(IFSMState* from, IFSMState* to, std::function<bool()> condition);
  void AddAnyTransition(IFSMState* to, std::function<bool()> condition);
  void ChangeState(IFSMState* fsmState);
  // Follows every transition that fires, then ticks the current state.
  void OnTick();
  const Transition* GetTransition() const;
  IFSMState* CurState = nullptr;

 private:
  void ChangeStateList();
  std::unordered_map<std::type_index, std::vector<Transition>> allTransitionDict_;
  const std::vector<Transition>* curTransitions_ = nullptr;
  std::vector<Transition> anyTransitions_;
};
