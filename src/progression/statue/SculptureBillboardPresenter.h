#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

// The board over a built sculpture that tells what it gives, shown while the player stands at it.
class SculptureBillboardPresenter : public engine::Component {
 public:
  // The hint of a sculpture's id; other ids leave the hint as it is.
  void SetBillboardVisible(bool show, std::string_view sculptureId);
  bool IsBillboardVisible() const;

 private:
  engine::Handle<engine::Object> billboardObj;
  engine::Handle<engine::ui::Text> hintText;

  BOOST_DESCRIBE_CLASS(SculptureBillboardPresenter, (engine::Component), (), (), (billboardObj, hintText))
};
