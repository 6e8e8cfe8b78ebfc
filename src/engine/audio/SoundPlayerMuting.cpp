/*
 * Each setter passes its flag to SoundPlayer::setMuted on the player of one kind, looked up afresh
 * on every call.
 */
#include "engine/audio/SoundPlayerMuting.h"

#include "engine/audio/SoundPlayer.h"

namespace eng {

void SoundPlayerMuting::setMusicMuted(bool m) { SoundPlayer::get(SoundPlayer::Kind::Music, engine_).setMuted(m); }
void SoundPlayerMuting::setOneShotMuted(bool m) { SoundPlayer::get(SoundPlayer::Kind::OneShot, engine_).setMuted(m); }
void SoundPlayerMuting::setLoopingMuted(bool m) { SoundPlayer::get(SoundPlayer::Kind::Looping, engine_).setMuted(m); }

}  // namespace eng
