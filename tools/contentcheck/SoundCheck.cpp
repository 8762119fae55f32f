/*
 * Goes through the described sound effects, the music tracks and the start-up scenes, and adds a
 * finding for a name the content does not hold. The effects come from the enum itself through
 * Boost.Describe, so a new described enumerator is checked with no change here.
 */
#include <fmt/format.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "ContentCheck.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameConstant.h"

namespace contentcheck {

void CheckSounds(Checker& check) {
  using Type = SEPlayer::SoundEffectType;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Type>>([&](auto e) {
    const std::string clip(SEPlayer::ClipNameOf(e.value));
    // An effect with an empty clip name is passed over without a finding.
    if (!clip.empty() && !check.IsEffect(clip))
      check.Add(Fault::Sound, check.FileOf("sounds/" + clip), "",
                fmt::format("the effect {} plays \"{}\", which is no clip labelled \"{}\"", e.name, clip,
                            SEPlayer::kSoundLabel));
  });
  // The two music pieces, by the names the music player loads.
  for (const char* track : {GameConstant::Sound::BGM::FOREST, GameConstant::Sound::BGM::CAMP_BGM})
    if (!check.HasSound(track))
      check.Add(Fault::Sound, check.FileOf(std::string("sounds/") + track), "", "the music plays this piece");
  // A missing scene counts as a Template fault, although it is found by the sound check.
  for (const char* scene : {GameConstant::Scene::kSplashScene, GameConstant::Scene::kBrisktorScene})
    if (!check.ctx.GetAssets().Exists(std::string("scenes/") + scene))
      check.Add(Fault::Template, check.FileOf(std::string("scenes/") + scene), "",
                "the start-up loads this scene");
}

}  // namespace contentcheck
