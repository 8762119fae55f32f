/*
 * Assembles a paused sequence that folds the parts to zero scale, then grows them and runs the
 * calls at their times. Build must come before Restart.
 */
#include "economy/goods/PopInSequence.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"

void PopInSequence::Build(const engine::Component& dialog, float unit, const std::vector<Step>& steps,
                          const std::vector<Call>& calls) {
  // Handles let the fold skip a part destroyed since Build.
  std::vector<engine::Handle<engine::Object>> parts;
  for (const Step& step : steps)
    if (step.part) parts.emplace_back(step.part);
  sequence_ = engine::Sequence().AppendCallback([parts] {
    for (const auto& part : parts)
      if (part) part->SetLocalScale(engine::Vec3(0));
  });
  // With a unit of 0.1, a step at 2 lasting 3 starts at 0.2 s and takes 0.3 s.
  for (const Step& step : steps)
    if (step.part)
      sequence_ = sequence_.Insert(
          step.at * unit,
          engine::ScaleTo(*step.part, 1.0f, step.duration * unit).SetEase(engine::Ease::OutBack));
  for (const Call& call : calls) sequence_ = sequence_.InsertCallback(call.at * unit, call.call);
  // Without auto-kill, a finished sequence stays available for the next Restart.
  sequence_ = sequence_.Unscaled().BoundTo(dialog).SetAutoKill(false);
  sequence_.Pause();
}

void PopInSequence::Restart() {
  sequence_.Restart();
}
