/*
 * Measures the label against its box and, when the text is too wide, loops a linear move over a
 * doubled text. Start requests that come too early are kept in autoStart until OnStart.
 */
#include "shell/dialog/MarqueeForText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

BRISKTOR_COMPONENT(MarqueeForText);

namespace {
constexpr const char* kGap = "    ";
}

void MarqueeForText::OnStart() {
  isStarted_ = true;
  if (autoStart) StartMarquee();
}

void MarqueeForText::OnEnable() {
  ResumeMarquee();
}

void MarqueeForText::OnDisable() {
  PauseMarquee();
}

void MarqueeForText::ResumeMarquee() {
  sequence_.Play();
}

void MarqueeForText::PauseMarquee() {
  sequence_.Pause();
}

std::string MarqueeForText::SourceText() const {
  // If someone has set a new text since the scroll began, it differs from shown_ and wins over the
  // stored source.
  return text->text == shown_ && !shown_.empty() ? source_ : text->text;
}

void MarqueeForText::StartMarquee() {
  if (!text) return;
  engine::ui::RectTransform* box = text->GetObject().Get<engine::ui::RectTransform>();
  const float width = box ? box->Size().x : 0;
  if (width <= 0 || !isStarted_) {
    autoStart = true;
    return;
  }
  const std::string source = SourceText();
  sequence_.Kill();
  // Back to the left edge, or a restart in mid-pass would begin from a shifted place.
  box->anchoredPosition.x = 0;
  text->SetText(source);
  shown_.clear();
  if (text->PreferredWidth() < width) return;

  text->SetText(source + kGap);
  // One copy plus the gap: 300 units at speed 100 take 3 s. The floor on speed prevents a division
  // by zero.
  const float pass = text->PreferredWidth();
  source_ = source;
  shown_ = source + kGap + source;
  text->SetText(shown_);
  const engine::Vec2 end(-pass, box->anchoredPosition.y);
  sequence_ = engine::Sequence()
                  .Append(engine::ui::AnchorMoveTo(*box, end, pass / std::max(speed, 1e-3f))
                              .SetEase(engine::Ease::Linear))
                  .AppendInterval(delay)
                  .SetDelay(delay)
                  .SetLoops(-1)
                  .BoundTo(*this);
}
