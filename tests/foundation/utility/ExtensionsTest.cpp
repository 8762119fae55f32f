/*
 * Checks small helpers for enums, emptiness, containers, text, geometry, object lookup, presses on
 * the UI and screen strips. Most of the cases are plain calls with fixed inputs, while those that
 * touch scene objects, layout, random numbers or pointer input first create an engine Context. The
 * enums at the top sit outside the anonymous namespace and supply the three ways an enum can be
 * turned into text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestKit.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/utility/BaseExtension.h"
#include "foundation/utility/IndexUtils.h"
#include "foundation/utility/InputExtension.h"
#include "foundation/utility/MathHelper.h"
#include "foundation/utility/ObjectExtensions.h"
#include "foundation/utility/ScreenUtils.h"
#include "foundation/utility/TransformExtensions.h"
#include "foundation/utility/VectorUtils.h"

// Described to Boost and given one custom text below, so BeHit has a description while Quiet has
// only its name.
enum class Clip { Pop, BeHit, Quiet };
BOOST_DESCRIBE_ENUM(Clip, Pop, BeHit, Quiet)
std::optional<std::string_view> EnumDescription(Clip clip) {
  // An empty optional means there is no special text, and ToDescription then falls back to the
  // enumerator's name.
  if (clip == Clip::BeHit) return "BeHurt";
  return std::nullopt;
}
// Has neither a Boost description nor an EnumDescription overload, so only its number, 3, can be
// shown.
enum class Plain { A = 3 };

namespace {

using engine::Vec2;
using engine::Vec3;

TEST(BaseExtension, DescribesAnEnumByItsDescriptionElseItsNameElseItsNumber) {
  EXPECT_EQ(BaseExtension::ToDescription(LocalizationManager::Lang::ZH_HANT), "zh-Hant");
  EXPECT_EQ(BaseExtension::ToDescription(LocalizationManager::Lang::ZH), "zh-Hans");
  EXPECT_EQ(BaseExtension::ToDescription(Clip::BeHit), "BeHurt");
  EXPECT_EQ(BaseExtension::ToDescription(Clip::Quiet), "Quiet");
  // No enumerator matches the value 7 here, so even a described enum ends up at the number.
  EXPECT_EQ(BaseExtension::ToDescription(static_cast<LocalizationManager::Lang>(7)), "7");
  EXPECT_EQ(BaseExtension::ToDescription(Plain::A), "3");
}

TEST(BaseExtension, MissingAndEmptyMeanWhatTheGameExpects) {
  engine::Context ctx({}, {});
  const std::vector<int> empty;
  const std::vector<int> one{1};
  // A null pointer to a container counts as empty, just like a container without elements, so
  // callers need no separate null check.
  const std::vector<int>* none = nullptr;
  const char* noText = nullptr;
  EXPECT_TRUE(BaseExtension::IsNullOrEmpty(noText));
  EXPECT_TRUE(BaseExtension::IsNullOrEmpty(""));
  EXPECT_TRUE(BaseExtension::IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_FALSE(BaseExtension::IsNullOrEmpty(std::string("a")));
  EXPECT_TRUE(BaseExtension::IsNullOrEmpty(none));
  EXPECT_FALSE(BaseExtension::IsNotNullOrEmpty(none));
  EXPECT_TRUE(BaseExtension::IsNullOrEmpty(empty));
  EXPECT_TRUE(BaseExtension::IsNotNullOrEmpty(&one));

  // A scene object being destroyed is still present; once deleted its handle reads null.
  engine::Object& object = ctx.GetWorld().Create("Doomed");
  const engine::Handle<engine::Object> handle(&object);
  object.Destroy();
  // Destroy only marks the object, so both the reference and the handle still count as present
  // until the next frame.
  EXPECT_TRUE(BaseExtension::IsNotNull(&object));
  EXPECT_TRUE(BaseExtension::IsNotNull(handle));
  // The frame carries out the deletion. From here on the reference must not be used; only the
  // handle can still be asked.
  ctx.Frame(1 / 60.f);
  EXPECT_TRUE(BaseExtension::IsNull(handle));
  EXPECT_TRUE(BaseExtension::IsNull(static_cast<const int*>(nullptr)));
}

TEST(BaseExtension, EditsListsMapsAndTexts) {
  int a = 1, b = 2;
  std::vector<int*> list{nullptr, &a, nullptr, &b};
  // The remaining pointers keep their order. The call after this one shows that a null list is
  // accepted and ignored.
  BaseExtension::RemoveAllNull(&list);
  EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
  BaseExtension::RemoveAllNull<int*>(nullptr);

  std::vector<std::string> names{"x", "y", "x"};
  // Removes the first match only: x, y, x becomes y, x. Asking for the absent "z" changes nothing.
  BaseExtension::TryRemove(names, std::string("x"));
  BaseExtension::TryRemove(names, std::string("z"));
  EXPECT_EQ(names, (std::vector<std::string>{"y", "x"}));

  std::map<std::string, int64_t> counts{{"coin", 5}};
  // An existing key is added to, 5 + 3 = 8, while a missing key starts from zero, so "wood"
  // becomes -2.
  BaseExtension::AddValue(counts, "coin", 3);
  BaseExtension::AddValue(counts, "wood", -2);
  EXPECT_EQ(counts, (std::map<std::string, int64_t>{{"coin", 8}, {"wood", -2}}));

  struct Trim {
    const char* str;
    const char* end;
    const char* result;
  };
  // The ending is cut once at most, so "abab" without "ab" is "ab". A text that equals the ending
  // stays whole, as "c" does, and so does one with another ending or an empty one to cut.
  for (const Trim& t : {Trim{"abc", "c", "ab"}, Trim{"c", "c", "c"}, Trim{"abc", "x", "abc"},
                        Trim{"abc", "", "abc"}, Trim{"abab", "ab", "ab"}})
    EXPECT_EQ(BaseExtension::TrimEndStr(t.str, t.end), t.result) << t.str << " - " << t.end;
}

TEST(BaseExtension, ShufflesWithTheRunsRandomSource) {
  // Every call builds its own Context from the seed, so the random sequence starts afresh and
  // equal seeds can be compared.
  auto shuffle = [](uint64_t seed) {
    engine::ContextOptions options;
    options.seed = seed;
    engine::Context ctx({}, options);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    BaseExtension::Shuffle(list);
    // Shuffled returns a new vector and leaves its argument alone, which lets the test compare the
    // two orders later.
    std::vector<int> moved = BaseExtension::Shuffled(list);
    return std::pair(list, moved);
  };
  const auto [list, moved] = shuffle(7);
  // The same seed must repeat both results, which also shows that the second shuffle draws from
  // the same seeded source.
  EXPECT_EQ(shuffle(7), std::pair(list, moved));
  EXPECT_NE(shuffle(8).first, list);
  // Sorting a copy shows that ten values went through two shuffles with none lost or doubled.
  std::vector<int> sorted = moved;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_NE(moved, list);
}

TEST(ObjectExtensions, AnAbsentKeyGivesNothingAndAMissingOneIsReported) {
  engine::Context ctx({}, {});
  std::vector<std::string> reported;
  // The reporter collects messages in a local list, so the test can tell a silent miss from a
  // reported one.
  ExceptionHelper::SetReporter([&](const std::string& what) { reported.push_back(what); });
  const std::map<std::string, std::string> texts{{"label", "fps_info"}};
  const std::map<std::string, int64_t> counts{{"fps_55", 12}};
  EXPECT_EQ(*ObjectExtensions::TryGet(texts, "label"), "fps_info");
  // A key that is simply not in the map gives null for texts and 0 for counts, without any report.
  EXPECT_EQ(ObjectExtensions::TryGet(texts, "value"), nullptr);
  EXPECT_EQ(ObjectExtensions::TryGet(counts, "fps_55"), 12);
  EXPECT_EQ(ObjectExtensions::TryGet(counts, "fps_50"), 0);
  EXPECT_TRUE(reported.empty());
  // A key that is itself missing returns the same defaults but is reported, with a different
  // message for the text map and the count map.
  EXPECT_EQ(ObjectExtensions::TryGet(texts, std::nullopt), nullptr);
  EXPECT_EQ(ObjectExtensions::TryGet(counts, std::nullopt), 0);
  EXPECT_EQ(reported, (std::vector<std::string>{"TEST 1", "TEST 2"}));
}

TEST(MathHelper, MeasuresOnTheGroundPlane) {
  engine::Context ctx({}, {});
  // Height is ignored: the differences are 3 in x and 4 in z, so 9 + 16 = 25. The result is
  // squared; Vector2DDistance below gives the root, 5.
  EXPECT_FLOAT_EQ(MathHelper::XZDisSqr(Vec3(0, 5, 0), Vec3(3, -2, 4)), 25);
  engine::Object& a = ctx.GetWorld().Create("A");
  engine::Object& b = ctx.GetWorld().Create("B");
  a.SetPosition({1, 100, 1});
  b.SetPosition({4, -3, 5});
  EXPECT_FLOAT_EQ(MathHelper::XZDisSqr(a, b), 25);
  EXPECT_EQ(MathHelper::XZProjection({1, 2, 3}), Vec3(1, 0, 3));
  EXPECT_FLOAT_EQ(VectorUtils::Vector2DDistance(Vec3(0, 5, 0), Vec3(3, -2, 4)), 5);
  // Angle 0 points along +z and 90 degrees along +x. Sine and cosine are not exact in floats,
  // hence the small tolerance.
  EXPECT_NEAR(glm::distance(VectorUtils::DirFromAngle(0), Vec3(0, 0, 1)), 0, 1e-6f);
  EXPECT_NEAR(glm::distance(VectorUtils::DirFromAngle(90), Vec3(1, 0, 0)), 0, 1e-6f);
  EXPECT_EQ(IndexUtils::SafeNextIndex(1, 3), 2);
  // The index wraps after the last element: 2 of 3 goes back to 0.
  EXPECT_EQ(IndexUtils::SafeNextIndex(2, 3), 0);
}

TEST(TransformExtensions, FindsDepthFirstSoAnEarlierChildsGrandchildWins) {
  engine::Context ctx({}, {});
  engine::Object& house = ctx.GetWorld().Create("CareerHouse");
  engine::Object& roof = house.CreateChild("Roof");
  // This one lies deeper than the other MaoZi, but its branch, Roof, was added first and is
  // searched to the bottom before the next child of the house.
  engine::Object& deep = roof.CreateChild("Top").CreateChild("MaoZi");
  house.CreateChild("MaoZi");
  EXPECT_EQ(TransformExtensions::FindDeep(house, "MaoZi"), &deep);
  // The search covers descendants only, so an object does not find itself by name.
  EXPECT_EQ(TransformExtensions::FindDeep(roof, "Roof"), nullptr);
  EXPECT_EQ(TransformExtensions::FindDeep(house, "Door"), nullptr);
}

TEST(InputExtension, APressOnAButtonIsOverTheUiAndOneOnTheWorldIsNot) {
  engine::Context ctx({}, {});
  engine::Object& canvas = uitest::MakeCanvas(ctx, "Hud");
  uitest::Box(canvas, "SettingButton", Vec2(0, 300), Vec2(200, 120));
  uitest::Box(canvas, "Decoration", Vec2(0, -300), Vec2(200, 120), false);
  // A press position in canvas units, a name filter and the expected answer. The filter exempts UI
  // by part of its name: "Setting" lets a press on SettingButton count as the world, while
  // "Joystick" does not match it.
  struct Case {
    Vec2 units;
    const char* filter;
    bool overUi;
  };
  const Case cases[] = {{{0, 300}, "", true},
                        {{0, 300}, "Setting", false},
                        {{0, 300}, "Joystick", true},
                        {{0, -300}, "", false},
                        {{300, 0}, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units.y << " " << c.filter);
    // IsMouseRaycastUI takes no position, so the press has to come first. The touch variant is
    // given the same pixel and must agree.
    uitest::Touch(ctx, engine::PointerEvent::Kind::Down, uitest::Pixel(c.units));
    EXPECT_EQ(InputExtension::IsMouseRaycastUI(c.filter), c.overUi);
    EXPECT_EQ(InputExtension::IsTouchRaycastUI(uitest::Pixel(c.units), c.filter), c.overUi);
    // Releasing ends the press, so the next case starts with a new one.
    uitest::Touch(ctx, engine::PointerEvent::Kind::Up, uitest::Pixel(c.units));
  }
}

TEST(ScreenUtils, GivesTheHiddenStripsInCanvasUnitsOrPixels) {
  engine::Context ctx({}, {});
  ctx.GetUi().SetSafeAreaInsets({0, 0, 60, 30});
  engine::ui::Canvas& canvas = *uitest::MakeCanvas(ctx, "Hud").Get<engine::ui::Canvas>();
  // Without a canvas the answer stays in pixels, 60. With one it is converted to canvas units,
  // here by 4/3, so 60 becomes 80 and the bottom's 30 becomes 40.
  EXPECT_FLOAT_EQ(ScreenUtils::GetCanvasOutsideTop(nullptr), 60);
  EXPECT_FLOAT_EQ(ScreenUtils::GetCanvasOutsideTop(&canvas), 80);
  EXPECT_FLOAT_EQ(ScreenUtils::GetCanvasOutsideBottom(&canvas), 40);
}

TEST(BaseExtension, SizesARectangleAlongTheWayClampingTheFraction) {
  engine::Context ctx({}, {});
  engine::Object& panel = uitest::MakeCanvas(ctx, "Dialog").CreateChild("Panel");
  auto& rect = uitest::Place(panel, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(10));
  // At 0.25 the size is 100 + 0.25 * 400 = 200 by 100 + 0.25 * 200 = 150. Fractions of 2 and -1
  // are clamped to 1 and 0, giving the end and start sizes.
  for (const auto& [t, size] :
       {std::pair(0.25f, Vec2(200, 150)), std::pair(2.f, Vec2(500, 300)), std::pair(-1.f, Vec2(100, 100))}) {
    BaseExtension::SetRectSize(rect, t, Vec2(100, 100), Vec2(500, 300));
    // The size is read back from the rectangle only after the layout has been brought up to date.
    ctx.GetUi().UpdateLayout();
    EXPECT_EQ(rect.Size(), size) << t;
  }
}

}  // namespace
