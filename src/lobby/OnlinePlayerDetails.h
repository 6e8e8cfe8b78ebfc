#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One opponent slot of the lobby. The first time the lobby shows it, it spins its loading image and
/// counts dots for 3 to 14 s, then "connects": it shows a random picture of the "aiicons" folder and a
/// random name of the names resource. Its `name` becomes a computer rider's name in the race.
class OnlinePlayerDetails : public eng::Behaviour {
    ENGINE_BEHAVIOUR(OnlinePlayerDetails)
public:
    std::string name;
    eng::Handle<eng::Image> profilePic;
    eng::Handle<eng::SceneObject> loadingImg;
    eng::Handle<eng::Text> connectingTxt;
    eng::Handle<eng::Text> nameTxt;
    bool rotate = false;
    std::vector<eng::SpriteRef> profilePicList;
    std::vector<eng::SpriteRef> profilePicArray;
    std::vector<std::string> opponentNamesList;
    /// The names resource as loaded last (empty until then, or when there is none).
    std::string opponentNames;
    std::string resourcesNameTxtFile = "ainames";
    bool isConnected = false;
    float delayToDots = 0.3f;

    void onFirstFrame() override;
    /// A slot left while still connecting (the player closed the lobby) connects anew when shown again.
    void onActivate() override;
    void onFrame() override;

    /// Hides the picture, shows the loading image and starts the wait for the connection and the dots.
    void LoadAllInitially();
    /// Waits `delay` seconds (game time), then connects the slot: picture and name.
    eng::Routine LoadLoadingImg(float delay);
    /// The slot's status routine (see ConnectingStatus); `delay` is not used.
    eng::Routine ConnectingEffect(float delay);
    /// Shows a random picture of "aiicons" and marks the slot connected.
    void GenerateRandomProfilePics();
    /// Shows a random line of the names resource and takes it as `name`.
    void GenerateRandomProfileNames();

    /// The lines of a text: a line ends at a line feed, a carriage return or both; a final line break
    /// does not start another line.
    static std::vector<std::string> Lines(const std::string& text);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<OnlinePlayerDetails>& t);

private:
    bool started_ = false;
};
