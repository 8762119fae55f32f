/*
 * Slides a world board across the screen until what it draws clears the HUD's side panels and fits
 * the safe area. Each late update takes back the last move, measures the board at rest, works out
 * a target slide in pixels, eases shift_ towards it and turns the result into a local position.
 * The panels come from MainUIPresenter, which measures them with the same DrawnOnScreen that
 * measures the board. shift_ and applied_ describe one slide in two spaces, so they must be
 * cleared together.
 */
#include "shell/hud/KeepInView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/GameCenter.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"

BRISKTOR_COMPONENT(KeepInView);

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::Rect;

// Pixels kept free between a board and the screen's edge or a panel.
constexpr float kMargin = 8;
// How quickly a board slides to its place, per second.
constexpr float kSlideRate = 14;
// Board units measured at once to learn its pixels per unit.
constexpr float kProbe = 100;

// Grows out by the box of each visible graphic in the subtree. Alpha is handed down multiplied
// through the groups, and an inactive or nearly transparent object ends the walk for its children
// too.
void AddDrawn(const engine::Object& object, float alpha, const engine::UiSystem& ui,
              std::optional<Rect>& out) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* group = object.Get<engine::ui::CanvasGroup>(); group && group->Enabled())
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  if (alpha < 0.02f) return;
  const auto* rect = object.Get<engine::ui::RectTransform>();
  const auto* graphic = object.Get<engine::ui::Graphic>();
  if (rect && graphic && graphic->Enabled() && graphic->color.a > 0.02f) {
    const Rect local = rect->LocalRect();
    bool seen = true;
    std::optional<Rect> box;
    // All four corners are projected because a tilted rectangle's screen box can't be had from two
    // of them. One corner that fails to project leaves this graphic out, but its children are
    // still visited.
    for (const Vec2 corner :
         {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
      Vec2 p;
      seen = seen && ui.LocalToScreen(object, corner, p);
      box = box ? Rect{glm::min(box->min, p), glm::max(box->max, p)} : Rect{p, p};
    }
    if (seen && box && !box->Empty())
      out = out ? Rect{glm::min(out->min, box->min), glm::max(out->max, box->max)} : *box;
  }
  for (const engine::Object* child : object.Children()) AddDrawn(*child, alpha, ui, out);
}

// The slide that takes a board's rectangle off the panels and into the area: sideways from a
// panel at either side, up or down from one across the top or bottom, then into the area.
Vec2 SlideFor(const Rect& board, const std::vector<Rect>& panels, const Rect& area) {
  const Vec2 middle = area.Center();
  Vec2 shift{0};
  for (const Rect& panel : panels) {
    const bool overlaps = board.min.x < panel.max.x && panel.min.x < board.max.x &&
                          board.min.y < panel.max.y && panel.min.y < board.max.y;
    if (!overlaps) continue;
    const Vec2 at = panel.Center();
    // A panel whose centre lies more than a sixth of the area's width from the middle counts as a
    // side panel. In an area 1200 wide the limit is 200: a panel centred 250 to the left pushes
    // the board right, one centred 150 to the left pushes it up or down.
    if (std::abs(at.x - middle.x) > area.Width() / 6) {
      // The push is the gap needed to clear the panel plus the margin: a board starting at 100
      // under a left panel ending at 180 moves 180 + 8 - 100 = 88. max and min keep the larger
      // push when several panels on one side overlap.
      if (at.x < middle.x)
        shift.x = std::max(shift.x, panel.max.x + kMargin - board.min.x);
      else
        shift.x = std::min(shift.x, panel.min.x - kMargin - board.max.x);
    } else if (at.y > middle.y) {
      shift.y = std::min(shift.y, panel.min.y - kMargin - board.max.y);
    } else {
      shift.y = std::max(shift.y, panel.max.y + kMargin - board.min.y);
    }
  }
  // The area comes last, so staying on the screen outranks clearing a panel. One edge per axis is
  // corrected, so a board larger than the area still sticks out on the other side.
  const Rect moved{board.min + shift, board.max + shift};
  for (int axis = 0; axis < 2; ++axis) {
    if (moved.min[axis] < area.min[axis])
      shift[axis] += area.min[axis] - moved.min[axis];
    else if (moved.max[axis] > area.max[axis])
      shift[axis] -= moved.max[axis] - area.max[axis];
  }
  return shift;
}

}  // namespace

std::optional<Rect> KeepInView::DrawnOnScreen(const engine::Object& object) {
  // Faded out with a group above it, nothing of it shows.
  float alpha = 1;
  for (const engine::Object* up = object.Parent(); up; up = up->Parent()) {
    const auto* group = up->Get<engine::ui::CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    alpha *= group->alpha;
    // A group that ignores its parents cuts off the fading of everything above it, the same rule
    // AddDrawn follows on the way down.
    if (group->ignoreParentGroups) break;
  }
  std::optional<Rect> out;
  AddDrawn(object, alpha, engine::Context::Current().GetUi(), out);
  return out;
}

void KeepInView::OnLateUpdate(float dt) {
  engine::Object& board = GetObject();
  const engine::Object* gate = openWhile.Get();
  const bool open = !gate || gate->ActiveInHierarchy();
  // Closed and fully slid back: applied_ is zero too, so there is nothing to undo or measure.
  if (!open && shift_ == Vec2(0)) return;

  // Measured where the board stands by itself.
  const Vec3 rest = board.LocalPosition() - applied_;
  // Taking off only applied_ keeps any move other code made to the board. Measuring at rest also
  // keeps the slide from feeding back into its own target.
  board.SetLocalPosition(rest);
  applied_ = Vec3(0);
  const engine::UiSystem& ui = Ctx().GetUi();
  // The board's pixels per unit, measured on its canvas.
  const auto* probe = board.GetInChildren<engine::ui::RectTransform>();
  Vec2 origin, right, up;
  if (!probe || !ui.LocalToScreen(probe->GetObject(), Vec2(0), origin) ||
      !ui.LocalToScreen(probe->GetObject(), Vec2(kProbe, 0), right) ||
      !ui.LocalToScreen(probe->GetObject(), Vec2(0, kProbe), up)) {
    // Without a projection the slide is dropped at once; the board already stands at rest and
    // applied_ is zero, so the state agrees.
    shift_ = Vec2(0);
    return;
  }
  // Stays zero when the board is closed or draws nothing, which makes the easing below bring it
  // home.
  Vec2 target{0};
  if (open) {
    if (const std::optional<Rect> drawn = DrawnOnScreen(board)) {
      const Vec2 screen = ui.ScreenSize();
      const engine::Vec4 inset = ui.SafeAreaInsets();  // left, right, top, bottom
      // The origin is bottom left, so the left and bottom insets raise the minimum, and the right
      // and top ones lower the maximum.
      const Rect area{Vec2(inset.x, inset.w) + Vec2(kMargin),
                      screen - Vec2(inset.y, inset.z) - Vec2(kMargin)};
      std::vector<Rect> panels;
      if (GameCenter* root = GameCenter::Instance())
        if (const MainUIPresenter* hud = root->GetUIManager().GetMainUIPresenter())
          panels = hud->SidePanelsOnScreen();
      target = SlideFor(*drawn, panels, area);
    }
  }
  // At 60 frames per second each frame covers about 23% of the remaining way (14 / 60). The cap at
  // 1 keeps a long frame from overshooting.
  shift_ += (target - shift_) * std::min(1.f, dt * kSlideRate);
  // Easing alone only gets nearer; the snap lets shift_ become exactly zero, which the early
  // returns test for.
  if (glm::length(target - shift_) < 0.5f) shift_ = target;
  if (shift_ == Vec2(0)) return;
  // The board faces the camera, so its canvas's axes are the screen's.
  const engine::Object& canvas = probe->GetObject();
  const Vec3 at = canvas.TransformPoint(Vec3(0));
  const Vec3 alongX = canvas.TransformPoint(Vec3(kProbe, 0, 0)) - at;
  const Vec3 alongY = canvas.TransformPoint(Vec3(0, kProbe, 0)) - at;
  // kProbe units along an axis cover this many pixels, so shift_ / pixels scales the matching
  // world vector: a shift of 50 where the probe covers 200 moves the board by a quarter of alongX.
  // An axis that covers almost no pixels is left out to avoid dividing by zero.
  const float pixelsX = right.x - origin.x, pixelsY = up.y - origin.y;
  const Vec3 world = board.Position() +
                     (std::abs(pixelsX) > 1e-3f ? alongX * (shift_.x / pixelsX) : Vec3(0)) +
                     (std::abs(pixelsY) > 1e-3f ? alongY * (shift_.y / pixelsY) : Vec3(0));
  const engine::Object* parent = board.Parent();
  const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
  // Kept relative to rest, so the next update or OnDisable can take off exactly this move.
  applied_ = local - rest;
  board.SetLocalPosition(local);
}

// No further update would slide the board back, so the move is removed at once and a later enable
// starts from rest.
void KeepInView::OnDisable() {
  GetObject().SetLocalPosition(GetObject().LocalPosition() - applied_);
  applied_ = Vec3(0);
  shift_ = Vec2(0);
}
