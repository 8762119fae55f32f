#include "foundation/sound/SEPlayer.h"

void SEPlayer::PlayOneShot(SoundEffectType) {}
