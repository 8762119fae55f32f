/*
 * Records each enter, tick and exit in one shared log, so the exact order in which the state
 * machine calls its states can be compared as a list. Transition conditions read a flag that the
 * test flips between ticks.
 */
#include <gtest/gtest.h>

#include "foundation/CommonStateMachine.h"

namespace {

struct Log {
  std::vector<std::string> lines;
};

template <int N>
struct State : IFSMState {
  Log* log;
  std::string name;
  State(Log* l, std::string n) : log(l), name(std::move(n)) {}
  void OnEnter() override { log->lines.push_back(name + ".enter"); }
  void OnTick() override { log->lines.push_back(name + ".tick"); }
  void OnExit() override { log->lines.push_back(name + ".exit"); }
};

TEST(CommonStateMachine, FollowsAChainInOneTickOwnTransitionsFirst) {
  Log log;
  State<0> a(&log, "a");
  State<1> b(&log, "b");
  State<2> c(&log, "c");
  State<3> dead(&log, "dead");
  CommonStateMachine fsm;
  bool go = false;
  fsm.AddTransition(&a, &b, [&] { return go; });
  fsm.AddTransition(&b, &c, [&] { return go; });
  fsm.AddAnyTransition(&dead, [&] { return go; });
  fsm.OnTick();
  EXPECT_TRUE(log.lines.empty());
  // The second call asks for the state already running and must not enter it again, so "a.enter"
  // appears once. On the next tick a goes to b although the any-state condition holds too.
  fsm.ChangeState(&a);
  fsm.ChangeState(&a);
  go = true;
  fsm.OnTick();
  // c has no own transitions, so the any-state one takes it to dead, which then stays put.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit", "c.enter",
                                                 "c.exit", "dead.enter", "dead.tick"}));
  log.lines.clear();
  fsm.OnTick();
  EXPECT_EQ(log.lines, std::vector<std::string>{"dead.tick"});
}

}  // namespace
