#pragma once
// The names buttons pass to the dispatcher (UIInputHandler::StringName) that more than one file uses:
// the set-up that binds them, and the page registration or the dispatcher's own table that answers
// them. A name that one page's set-up both binds and registers is a constant of that file.
namespace ButtonNames {
// Answered by the pages that register them (PageHandler::Page).
inline constexpr const char* play = "Play";  // the garage, straight from the main menu
inline constexpr const char* back = "Back";  // the main menu
inline constexpr const char* backBtn = "BackBtn";  // the garage, from the level selection
inline constexpr const char* store = "Store";
inline constexpr const char* storeClose = "StoreClose";
inline constexpr const char* settingsOpen = "SettingsOpen";
inline constexpr const char* carSelect = "CarSelect";  // the level selection
inline constexpr const char* leaderBoard = "LeaderBoard";  // the store's LEADERS
inline constexpr const char* achievement = "Achievement";  // the store's AWARDS
// Answered by the dispatcher's own table.
inline constexpr const char* rate = "Rate";
inline constexpr const char* moreGames = "MoreGames";
inline constexpr const char* watchVideo200 = "WatchVideo200";
inline constexpr const char* home = "Home";
// Press feedback only.
inline constexpr const char* freeGift = "FreeGift";
inline constexpr const char* share = "Share";
inline constexpr const char* gShare = "GShare";
inline constexpr const char* promoCode = "PromoCode";
inline constexpr const char* levelComplete = "LevelComplete";
inline constexpr const char* levelFail = "LevelFail";
inline constexpr const char* addMoney = "AddMoney";
}  // namespace ButtonNames
