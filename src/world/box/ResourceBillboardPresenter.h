#pragma once
#include <functional>

#include <boost/describe/enum.hpp>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class GoodsIconImage;

// The small board a box shows while the player stands at it: open for free, or by watching
// a rewarded video. The first field resource box ever opened is free.
class ResourceBillboardPresenter : public engine::Component {
 public:
  enum class BoxType { StoneBox = 0, ADResourceBox_Wood = 1, ADResourceBox_Stone = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(BoxType, StoneBox, ADResourceBox_Wood, ADResourceBox_Stone)
  struct Keys {
    // 1 once a field resource box has been opened.
    static constexpr const char* FIRST_OPEN_AD_RESOURCE = "FirstOpenADResource";
  };

  void Show(BoxType boxType);
  void ShowWithCount(BoxType boxType, GoodsType goodsType, int count);
  void Hide();
  bool IsShown() const;
  bool FreeOpening() const;

  void OnCreate() override;

  // The box's open action.
  std::function<void()> OnOpenBox;

  engine::Handle<engine::Object> canvas;
  engine::Handle<engine::ui::Button> openBoxBtn;
  engine::Handle<engine::ui::Button> openBoxByAdBtn;
  engine::Handle<engine::ui::Text> openText;
  engine::Handle<engine::ui::Text> openByAdText;
  engine::Handle<GoodsIconImage> icon;
  engine::Handle<engine::ui::Text> resourceCount;

  BOOST_DESCRIBE_CLASS(ResourceBillboardPresenter, (engine::Component),
                       (canvas, openBoxBtn, openBoxByAdBtn, openText, openByAdText, icon, resourceCount), (),
                       ())

 private:
  void RefreshButtonView();
  void Open();
  void SetBoxOpenTime();

  BoxType curBoxType = BoxType::StoneBox;
};
