#include "menu/SETTINGUTILS.h"

#include "engine/audio/AudioMuteTarget.h"
#include "engine/prefs/Prefs.h"

namespace {

// A flag read the way the settings keys are defined: absent counts as on, only 1 is on otherwise.
bool readFlagDefaultOn(const std::string& key) { return !eng::Prefs::hasKey(key) || eng::Prefs::getInt(key) == 1; }

}  // namespace

void SETTINGUTILS::GetSaved_MusicStatus() {
    if (eng::Prefs::hasKey(musicKEY)) {
        music = eng::Prefs::getInt(musicKEY) == 1;
    } else {
        music = true;
        saveMusicKey();
    }
    SetSoundStatus();
}

void SETTINGUTILS::saveMusicKey() {
    eng::Prefs::setInt(musicKEY, music ? 1 : 0);
    SetSoundStatus();
}

void SETTINGUTILS::GetSaved_SoundStatus() {
    if (eng::Prefs::hasKey(soundKEY)) {
        sound = eng::Prefs::getInt(soundKEY) == 1;
    } else {
        sound = true;
        saveSoundKey();
    }
    SetSoundStatus();
}

void SETTINGUTILS::saveSoundKey() {
    eng::Prefs::setInt(soundKEY, sound ? 1 : 0);
    SetSoundStatus();
}

void SETTINGUTILS::SetSoundStatus() {
    eng::AudioMuteTarget* players = eng::AudioMuteTarget::current();
    if (!players) return;
    players->setMusicMuted(!music);
    players->setLoopingMuted(!sound);
    players->setOneShotMuted(!sound);
}

void SETTINGUTILS::GetSaved_HintStatus() { Hint = readFlagDefaultOn(HintKEY); }

bool SETTINGUTILS::GetSaved_Notificationtatus() {
    Notification = readFlagDefaultOn(NotifKey);
    return Notification;
}

void SETTINGUTILS::saveHintKey() { eng::Prefs::setInt(HintKEY, Hint ? 1 : 0); }

void SETTINGUTILS::saveNotifytKey() { eng::Prefs::setInt(NotifKey, Notification ? 1 : 0); }

void SETTINGUTILS::describe(eng::TypeBuilder<SETTINGUTILS>& t) {
    t.statics([](eng::Inspector& in) {
        in("music", music);
        in("sound", sound);
        in("Notification", Notification);
        in("Hint", Hint);
        in("musicKEY", musicKEY);
        in("soundKEY", soundKEY);
        in("NotifKey", NotifKey);
        in("HintKEY", HintKEY);
        in.readOnly("LIVES_KEY", eng::Value(LIVES_KEY));
    });
}

namespace {
// No object ever carries this class, so it is entered in the type registry here, at load time
// (the registry is built on first use, so the order of start-up doesn't matter).
[[maybe_unused]] const bool kRegistered = (eng::ensureType<SETTINGUTILS>(), true);
}  // namespace
