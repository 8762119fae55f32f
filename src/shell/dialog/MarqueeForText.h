#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace engine::ui {
class Text;
}

// A one-line label that scrolls sideways, for ever, when its text is wider than its box:
// the text is shown twice, four spaces apart, and slides left by one copy, so each pass
// ends where it began; it rests `delay` seconds before the first pass and after each one.
// The box's parent clips it. Scrolls on game time; pauses while the object is disabled.
class MarqueeForText : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;
  bool autoStart = false;
  float delay = 1;    // seconds
  float speed = 100;  // canvas units per second

  // Measures the label's text and scrolls it when it does not fit. Before the first frame
  // (or while the box has no width yet) it only asks for a start on the first frame.
  void StartMarquee();
  void ResumeMarquee();
  void PauseMarquee();
  bool IsScrolling() const { return sequence_.IsPlaying(); }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The label's own text, without the copy a running scroll added.
  std::string SourceText() const;

  engine::Tween sequence_;
  bool isStarted_ = false;
  std::string source_;
  std::string shown_;

  BOOST_DESCRIBE_CLASS(MarqueeForText, (engine::Component), (text, autoStart, delay, speed), (), ())
};
