/*
 * Covers two kinds of single instance: a plain object that lasts as long as one engine context,
 * and a component that lives on an object in the world. The component tests follow what Instance()
 * returns as objects are placed, destroyed and made anew.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonMono.h"

namespace {

struct Counter : Singleton<Counter> {
  int value = 0;
};

struct Presenter : SingletonMono<Presenter> {
  static constexpr const char* kFullTypeName = "Game.Helper.Presenter";
  Presenter* seenAtCreation = nullptr;
  // Asks for the instance from inside its own creation. It must already be stored by then, or the
  // call would not give back this same object.
  void OnCreate() override { seenAtCreation = Instance(); }
};

TEST(Singleton, EachRunHasItsOwnInstance) {
  {
    engine::Context ctx({}, {});
    Counter::Instance().value = 5;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  }
  // The first context ended with the block above, so the 5 stored there must be gone.
  engine::Context ctx({}, {});
  EXPECT_EQ(Counter::Instance().value, 0);
}

TEST(SingletonMono, DestroyImmediateDestroysTheObjectAndTheNextAccessMakesAnother) {
  engine::Context ctx({}, {});
  Presenter::DestroyImmediate();  // nothing stored: nothing happens
  EXPECT_TRUE(Presenter::IsNull());
  // A handle turns null once its object is gone, which a raw pointer could not show.
  engine::Handle<engine::Object> first = &Presenter::Instance()->GetObject();
  EXPECT_TRUE(Presenter::IsNotNull());
  Presenter::DestroyImmediate();
  Presenter* next = Presenter::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(&next->GetObject(), first.Get());
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(Presenter::Instance(), next);
}

TEST(SingletonMono, FindsTheFirstLiveOneOrMakesAPersistentObject) {
  engine::Context ctx({}, {});
  auto& placed = ctx.GetWorld().Create("first").Add<Presenter>();
  ctx.GetWorld().Create("second").Add<Presenter>();
  EXPECT_EQ(Presenter::Instance(), &placed);
  placed.GetObject().Destroy();
  // The frame lets the destruction take effect before the next lookup.
  ctx.Frame(1 / 60.f);
  ctx.GetWorld().FindByPath("second")->Destroy();
  ctx.Frame(1 / 60.f);
  Presenter* made = Presenter::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetObject().Name(), "(singleton) Game.Helper.Presenter");
  EXPECT_EQ(made->GetObject().GetScene(), &ctx.GetWorld().PersistentScene());
  EXPECT_EQ(made->seenAtCreation, made);
}

}  // namespace
