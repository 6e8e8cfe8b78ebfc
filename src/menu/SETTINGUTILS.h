#pragma once
// The music, sound, notification and hint flags and the keys they are stored under. Everything is
// process-wide: no instance is ever made.
#include <string>

#include "engine/core/TypeInfo.h"

class SETTINGUTILS {
public:
    static constexpr const char* kTypeName = "SETTINGUTILS";

    static inline bool music = false;
    static inline bool sound = false;
    static inline bool Notification = false;
    static inline bool Hint = false;

    static inline std::string musicKEY = "mkey";
    static inline std::string soundKEY = "skey";
    static inline std::string NotifKey = "NotifKey";
    static inline std::string HintKEY = "Hintkey";
    /// Declared with the other keys; nothing reads or writes it.
    static inline const std::string LIVES_KEY = "GameLifes";

    /// Reads `music` from its key (1 = on); when the key is absent, turns music on and stores that.
    /// Then applies the flags to the sound players.
    static void GetSaved_MusicStatus();
    /// Stores `music` as 1 or 0, then applies the flags to the sound players.
    static void saveMusicKey();
    /// Reads `sound` from its key (1 = on); when the key is absent, turns sound on and stores that.
    /// Then applies the flags to the sound players.
    static void GetSaved_SoundStatus();
    /// Stores `sound` as 1 or 0, then applies the flags to the sound players.
    static void saveSoundKey();
    /// Mutes the music player unless `music`, and the one-shot and looping players unless `sound`.
    /// Does nothing while no sound players are attached.
    static void SetSoundStatus();
    /// `Hint` = on when its key is absent or holds 1. Writes nothing.
    static void GetSaved_HintStatus();
    /// `Notification` = on when its key is absent or holds 1; returns it. Writes nothing.
    static bool GetSaved_Notificationtatus();
    /// Stores `Hint` as 1 or 0.
    static void saveHintKey();
    /// Stores `Notification` as 1 or 0.
    static void saveNotifytKey();

    /// Lists the flags and keys as process-wide fields for scripts (`SETTINGUTILS::music`).
    static void describe(eng::TypeBuilder<SETTINGUTILS>& t);
};
