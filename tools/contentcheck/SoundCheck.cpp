#include <fmt/format.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "ContentCheck.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "foundation/sound/SEPlayer.h"

namespace contentcheck {

void CheckSounds(Checker& check) {
  using Type = SEPlayer::SoundEffectType;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Type>>([&](auto e) {
    const std::string clip(SEPlayer::ClipNameOf(e.value));
    if (!clip.empty() && !check.IsEffect(clip))
      check.Add(Fault::Sound, check.FileOf("sounds/" + clip), "",
                fmt::format("the effect {} plays \"{}\", which is no clip labelled \"{}\"", e.name, clip,
                            SEPlayer::kSoundLabel));
  });
}

}  // namespace contentcheck
