/*
 * Switches states by polling conditions. Transitions are stored per source class, so instances of
 * one class share a list; curTransitions_ points at the current state's list and must be refreshed
 * when CurState or the table changes.
 */
#include "foundation/CommonStateMachine.h"

void CommonStateMachine::AddTransition(IFSMState* from, IFSMState* to, std::function<bool()> condition) {
  auto& list = allTransitionDict_[std::type_index(typeid(*from))];
  list.push_back({std::move(condition), to});
  // The insertion may have created or moved the current state's list.
  if (CurState) ChangeStateList();
}

void CommonStateMachine::ChangeStateList() {
  auto it = allTransitionDict_.find(std::type_index(typeid(*CurState)));
  curTransitions_ = it == allTransitionDict_.end() ? nullptr : &it->second;
}

void CommonStateMachine::AddAnyTransition(IFSMState* to, std::function<bool()> condition) {
  anyTransitions_.push_back({std::move(condition), to});
}

void CommonStateMachine::ChangeState(IFSMState* fsmState) {
  if (!fsmState || fsmState == CurState) return;
  if (CurState) CurState->OnExit();
  // Set before OnEnter, so a ChangeState call made while entering exits the new state, not the old
  // one.
  CurState = fsmState;
  ChangeStateList();
  fsmState->OnEnter();
}

const CommonStateMachine::Transition* CommonStateMachine::GetTransition() const {
  if (curTransitions_)
    for (const Transition& t : *curTransitions_)
      if (t.Condition()) return &t;
  for (const Transition& t : anyTransitions_)
    if (t.Condition()) return &t;
  return nullptr;
}

void CommonStateMachine::OnTick() {
  // One tick can pass through several states. It stops when no condition holds or the first that
  // does leads to CurState.
  while (const Transition* t = GetTransition()) {
    if (t->To == CurState) break;
    ChangeState(t->To);
  }
  if (CurState) CurState->OnTick();
}
