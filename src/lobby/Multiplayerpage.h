#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/OnlinePlayerDetails.h"

struct RaceRequest;

/// The lobby page, the last step before a race: the player's slot and one slot per opponent of the
/// race mode connect one by one; once every opponent shows as connected the race scene is requested.
/// `ais` holds the opponents taking part in display order; when every one has connected the lobby asks
/// for the race with the menu's choices and these opponents (RaceRequest). Until the race is requested
/// the player can leave (`Leave`: the BACK button, Escape or a pad's B) back to the level page.
class Multiplayerpage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Multiplayerpage)
public:
    static inline eng::InstanceRef<Multiplayerpage> _instance;
    eng::Handle<eng::Image> playerImage;
    eng::Handle<eng::Text> playerName;
    eng::Handle<eng::Text> playerConnectingTxt;
    eng::Handle<eng::SceneObject> playerLoadingImg;
    eng::Handle<eng::SceneObject> popup;
    std::vector<eng::Handle<eng::SceneObject>> aiIcons;
    std::vector<eng::Handle<eng::Text>> aiNames;
    bool isConnected = false;
    std::vector<eng::InstanceRef<OnlinePlayerDetails>> ais;
    int connectedPlayers = 0;
    float delayToDots = 0.3f;
    bool canStartGame = false;
    bool rotate = false;
    std::vector<eng::InstanceRef<OnlinePlayerDetails>> onlinePlayers;
    /// The page's BACK button; it refuses presses once the race is requested.
    eng::Handle<eng::Button> backButton;

    void onCreate() override { _instance = this; }
    /// Shows the player, lays the slots out for the race mode and starts the player's connection.
    void onActivate() override;
    /// Starts the race check: at once, then every second.
    void onFirstFrame() override;
    void onFrame() override;

    /// The player connects; the opponent slots shown now are collected into `ais`.
    void StopLoadingImg();
    /// Requests the race once every opponent of the race mode is connected.
    void CheckPlayersConnectivity();
    /// Closes the lobby before the race is requested: the level page shows again, the player's slot
    /// starts over the next time, and no race loads. Does nothing once the race is requested.
    void Leave();
    /// The player slot's status routine (see ConnectingStatus); `delay` is not used.
    eng::Routine ConnectingEffect(float delay);

    /// Opponents of the chosen race mode: 5, 3 or 1.
    static int OpponentCount();
    /// The race this lobby asks for: the menu's mode, level and bike, the stored player name, and
    /// computer rider k named after opponent k.
    RaceRequest Request() const;
    /// Names are shown whole: a name wider than its slot is set in a smaller size (down to 10 units).
    /// `baseSize` is the size a name that fits is shown at.
    static void FitName(eng::Text& nameText, float baseSize);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<Multiplayerpage>& t);
};
