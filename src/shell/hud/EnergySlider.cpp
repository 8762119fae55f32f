#include "shell/hud/EnergySlider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"

BRISKTOR_COMPONENT(EnergySlider);

void EnergySlider::SetValue(float value) {
  SetLevel(static_cast<int>(value * static_cast<float>(sprites.size())));
}

void EnergySlider::SetLevel(int level) {
  const int steps = static_cast<int>(sprites.size());
  if (static_cast<float>(level) == currentLevel || level - 1 >= steps || level < 0) return;
  currentLevel = static_cast<float>(level);
  if (engine::ui::Image* image = render.Get()) {
    // Without a step the image shows nothing (an image without a sprite would be a flat patch).
    image->SetEnabled(level > 0);
    if (level > 0) image->SetSprite(sprites[static_cast<size_t>(level - 1)]);
  }
}
