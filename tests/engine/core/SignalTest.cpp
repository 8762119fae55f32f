/*
 * Checks who gets called when handlers subscribe, dispose, destroy the signal or change the value
 * in the middle of a raise. Handlers log or count their calls, and the tests compare that with the
 * expected order. Subscription tokens end a handler when disposed or when they leave scope; bound
 * handlers end with their object or component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/core/Reactive.h"
#include "engine/core/Signal.h"
#include "engine/scene/World.h"

namespace {

using engine::Signal;
using engine::Subscription;

TEST(Signal, ARaiseCallsTheHandlersSubscribedWhenItBegan) {
  Signal<int> signal;
  std::vector<std::string> log;
  Subscription second;
  Subscription added;
  Subscription first = signal.Subscribe([&](int n) {
    log.push_back("first " + std::to_string(n));
    second.Dispose();  // not called later in this raise
    // Keeps the second raise from subscribing it again. Added during raise 1, it is first called
    // in raise 2.
    if (!added.Active())
      added = signal.Subscribe([&](int m) { log.push_back("added " + std::to_string(m)); });
  });
  second = signal.Subscribe([&](int) { log.push_back("second"); });
  // Declared before it is assigned, so the handler can capture it and dispose of itself.
  Subscription self;
  self = signal.Subscribe([&](int) {
    log.push_back("self");
    self.Dispose();
  });
  signal.Raise(1);
  signal.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "self", "first 2", "added 2"}));
  // Only first and added are left.
  EXPECT_EQ(signal.HandlerCount(), 2u);
}

TEST(Signal, ASignalMayDieInsideItsOwnRaiseAndTokensOutliveIt) {
  auto signal = std::make_unique<Signal<>>();
  int calls = 0;
  Subscription a = signal->Subscribe([&] {
    ++calls;
    signal.reset();
  });
  Subscription b = signal->Subscribe([&] { ++calls; });
  signal->Raise();
  // The second handler still runs after the first has destroyed the signal.
  EXPECT_EQ(calls, 2);
  a.Dispose();
  EXPECT_FALSE(b.Active());
}

struct Listener : engine::Component {};

TEST(Signal, BoundHandlersRunWhileInactiveAndEndWithTheirOwner) {
  engine::Context ctx({}, {});
  engine::Object& object = ctx.GetWorld().Create("listener");
  Listener& listener = object.Add<Listener>();
  Signal<> signal;
  int objectCalls = 0, componentCalls = 0;
  signal.Subscribe(object, [&] { ++objectCalls; });
  signal.Subscribe(listener, [&] { ++componentCalls; });
  {
    // Gone at the end of the block, before any raise, so it adds nothing to objectCalls.
    Subscription scoped = signal.Subscribe([&] { ++objectCalls; });
  }
  object.SetActive(false);
  signal.Raise();
  listener.Destroy();
  signal.Raise();
  object.Destroy();
  signal.Raise();
  EXPECT_EQ(objectCalls, 2);
  EXPECT_EQ(componentCalls, 1);
  EXPECT_EQ(signal.HandlerCount(), 0u);
}

TEST(Reactive, SubscribersSeeTheCurrentValueThenOnlyRealChanges) {
  engine::Reactive<int> coins(5);
  std::vector<int> seen;
  Subscription s = coins.Subscribe([&](const int& v) { seen.push_back(v); });
  coins = 5;
  coins = 8;
  EXPECT_EQ(seen, (std::vector<int>{5, 8}));
}

TEST(Reactive, AHandlerThatChangesTheValueLeavesOthersWithTheNewestOnly) {
  engine::Reactive<int> hp(10);
  std::vector<int> seen;
  // Changed() does not hand over the current value, so 10 never shows up in seen.
  Subscription clamp = hp.Changed().Subscribe([&](const int& v) {
    if (v < 0) hp = 0;
  });
  Subscription label = hp.Changed().Subscribe([&](const int& v) { seen.push_back(v); });
  // The clamp sets 0 while -3 is being raised; the label hears 0 once and -3 not at all.
  hp = -3;
  EXPECT_EQ(hp.Get(), 0);
  EXPECT_EQ(seen, (std::vector<int>{0}));
}

}  // namespace
