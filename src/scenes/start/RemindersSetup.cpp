/*
 * Creates the reminder object and gives it the game's name and three messages, each paired with a
 * number that rises from 24 to 168.
 */
#include "ads/NotificationManager.h"
#include "engine/core/Engine.h"
#include "game/GameInfo.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

void buildReminders() {
    auto* reminders = eng::engine().world().create("NotificationManager")->add<NotificationManager>();
    reminders->_gameName = game::kGameName;
    reminders->_notifications = {
        {"Your bike is warmed up and the gates are waiting. One more race?", 24},
        {"The dirt track misses you! Come back and win some coins.", 72},
        {"New riders joined the lobby this week. Can you still beat them?", 168},
    };
}

}  // namespace scenes::start
