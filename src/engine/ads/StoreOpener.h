#pragma once
// Opens an app-store address in the desktop's browser or store app: `xdg-open` is started directly
// with the address as its one argument (never through a shell), and only for a well-formed https
// address whose package name holds letters, digits, dots and underscores alone. Headless runs and
// tests start nothing: they log the address (and keep it for tests to read).
#include <string>
#include <vector>

namespace eng {

class StoreOpener {
public:
    enum class Mode { LogOnly, Launch };

    static void setMode(Mode m);
    static Mode mode();

    /// Whether `address` may be opened: "https://", a host of letters, digits, dots and hyphens, an
    /// optional path of letters, digits and "/._-", and an optional query "?id=NAME" whose NAME (the
    /// package or developer name) holds letters, digits, dots and underscores only.
    static bool isAcceptable(const std::string& address);

    /// Opens the address (or logs it when only logging). A refused address is logged in one line and
    /// nothing is started. Returns whether it was opened or logged.
    static bool open(const std::string& address);

    /// Addresses opened or logged in this run, oldest first (tests read them).
    static const std::vector<std::string>& opened();
    static void clearOpened();
    /// The program started in Launch mode; "xdg-open" unless a test changes it.
    static void setProgram(std::string program);
};

}  // namespace eng
