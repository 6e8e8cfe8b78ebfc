#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// The menu scene's page switcher: exactly one of its pages shows at a time, with the menu or the
/// garage backdrop behind it. Each page's builder gives it the page (`add`): its open and close steps
/// and its named buttons; the switcher knows no page by itself. It also writes the first-run progress
/// defaults and decides which page opens when the scene loads (the mode selection page right after a
/// race result, else the main menu), and shows the menu's ads: the banner at the start and an
/// interstitial request at a fixed interval.
class PageHandler : public eng::Behaviour {
    ENGINE_BEHAVIOUR(PageHandler)
public:
    /// The page that announced itself last (main menu, settings, garage and level selection do).
    enum class pageTypeEnum { menu = 0, settings = 1, upgrade = 2, levelselection = 3, levelcomplete = 4, ingame = 5 };

    /// One switched page as its builder registers it. The switcher answers the operations
    /// "Open_<name>" and, for a page with a close step, "Close_<name>" (buttons, timed calls, scripts).
    struct Page {
        using Step = std::function<void(PageHandler&)>;
        /// Unique among the pages.
        std::string name;
        eng::Handle<eng::SceneObject> object;
        /// What the page announces on activation, when it does: the store's close goes back to it.
        std::optional<pageTypeEnum> announcedAs;
        /// Runs right after the page is shown: backdrops, music, ads.
        Step opened;
        /// "Close_<name>"; none when empty.
        Step close;
        /// Names of the buttons that open the page, and of those that close it.
        std::vector<std::string> openButtons;
        std::vector<std::string> closeButtons;
        /// The page's other named buttons and their actions.
        std::vector<std::pair<std::string, std::function<void()>>> buttons;
    };

    static inline eng::InstanceRef<PageHandler> _instance;
    pageTypeEnum pageType = pageTypeEnum::menu;
    eng::Handle<eng::SceneObject> menuEnvironment;
    eng::Handle<eng::SceneObject> upgradeEnvironment;
    eng::AudioClipRef MenuSound;
    float adtime = 30;

    void onCreate() override;
    /// Starts the menu music and the banner, and the interstitial routine every `adtime` seconds.
    void onFirstFrame() override;

    /// Registers a page (its builder calls this while the scene is set up). A page whose name or
    /// button names are taken already is refused with an error line.
    bool add(Page page);
    /// Shows the page `name`, hides every other page, then runs its `opened` step. False (and a log
    /// line) for a name no page has.
    bool open(std::string_view name);
    /// Runs the close step of the page `name`; false when it has none.
    bool close(std::string_view name);
    /// Shows or hides the page `name` alone (close steps use them).
    void show(std::string_view name, bool on = true);
    /// Opens the page that announced itself last (`pageType`); nothing when no page announces that.
    void OpenAnnounced();
    /// Runs the action of the named button `name` if a page registered it; false otherwise.
    bool press(const std::string& name);

    /// The registered pages, in registration (drawing) order.
    const std::vector<Page>& pages() const { return pages_; }
    /// The object of the page `name`, or null.
    eng::SceneObject* pageObject(std::string_view name) const;
    /// The name of the registered page that shows (the last one in drawing order), or empty.
    std::string shownPage() const;

    void ShowMenuEnvironment();
    void ShowUpgradeEnvironment();
    /// The garage backdrop off, the menu backdrop as it is.
    void HideUpgradeEnvironment();

    /// Writes each first-run progress default whose key is absent; a stored value is never changed.
    static void SetStoreDefaults();
    /// Seconds between menu interstitials: 45 when the stored "Session" is 1, else 30.
    static float AdPeriod();
    /// Waits `adtime` seconds of game time and asks for an interstitial, for as long as the scene lives.
    eng::Routine Callmainad();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<PageHandler>& t);

protected:
    bool answersOp(const std::string& op) const override;
    void callAnswered(const std::string& op, const eng::OpArg& arg) override;

private:
    std::vector<Page> pages_;
    /// The page an "Open_"/"Close_" operation names, or null.
    const Page* pageOfOp(const std::string& op, bool& isClose) const;
    const Page* find(std::string_view name) const;
};
ENGINE_ENUM_NAMES(PageHandler::pageTypeEnum, "menu", "settings", "upgrade", "levelselection", "levelcomplete", "ingame")
