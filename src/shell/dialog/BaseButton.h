#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// A button whose background and label are set at run time (the server prompt's slots).
// Its label takes the current language's font each time the button is enabled.
class BaseButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::ui::Image> buttonImage;
  engine::Handle<engine::ui::Text> buttonText;  // optional

  void OnEnable() override;

  BOOST_DESCRIBE_CLASS(BaseButton, (engine::Component), (button, buttonImage, buttonText), (), ())
};
