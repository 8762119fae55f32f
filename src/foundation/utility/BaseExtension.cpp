/*
 * Implements the helpers that need the engine or the localization manager, together with the map
 * sums and the suffix trimming. They keep no state of their own: the font and the random numbers
 * are asked for on each call.
 */
#include "foundation/utility/BaseExtension.h"

#include "engine/Context.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

void BaseExtension::AddValue(std::map<std::string, int64_t>& dict, const std::string& key, int64_t addValue) {
  dict[key] += addValue;
}

void BaseExtension::AddValue(std::map<std::string, double>& dict, const std::string& key, double addValue) {
  dict[key] += addValue;
}

std::string BaseExtension::TrimEndStr(std::string_view str, std::string_view trimStr) {
  // Trimming "b" from "ab" gives "a", but trimming "ab" from "ab" leaves "ab", so a non-empty text
  // never becomes empty.
  if (trimStr.size() < str.size() && str.ends_with(trimStr)) str.remove_suffix(trimStr.size());
  return std::string(str);
}

void BaseExtension::SetRectSize(engine::ui::RectTransform& rectTransform, float t, engine::Vec2 startValue,
                                engine::Vec2 endValue) {
  t = std::clamp(t, 0.f, 1.f);
  rectTransform.SetSize(startValue + (endValue - startValue) * t);
}

void BaseExtension::AdjustLocalizableFont(engine::ui::Text* label) {
  if (!label) return;
  label->SetFont(LocalizationManager::Instance()->JudgeFont());
}

size_t BaseExtension::RandomIndex(size_t count) {
  // `count` must be above 0, as the remainder by zero is undefined; Shuffle passes at least 1 and
  // Shuffled stops at an empty list.
  return static_cast<size_t>(engine::Context::Current().GetRandom().Next() % count);
}
