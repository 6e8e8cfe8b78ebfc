// The balance tool: rides the race matrix headless and prints the balance table (Markdown).
//   dr_balance [--jobs N] [--seeds N] [--levels A-B] [--full]
// Every race runs in a process of its own, as `dirtrush --race` runs it (a fresh store, seed N), N at a
// time. The player's bike meets no other racer (bikes do not touch), so by default the player's time
// on each level, bike and rider comes from a race alone and is held against the field of computer
// riders of each mode and seed, ridden once by the steady rider on the free bike: 15 x 10 x 3 races
// alone (seed 1) and 15 x 3 x seeds full races instead of every cell. The seed also picks the
// player's stunts, so a time alone stands for every seed (the table says by how much the free bike's
// steady rider differed). --full rides every cell as a whole race.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "dev/BalanceTable.h"
#include "engine/core/Log.h"
#include "race/BikeData.h"
#include "race/LevelData.h"
#include "race/RaceRunner.h"
#include "race/RaceStartOptions.h"
#include "scenes/HeadlessGame.h"

namespace {

using Style = RaceAutopilot::Style;
using Mode = GameManager::playVs;

struct Job {
    Mode mode = Mode::onePlayer;
    int level = 1, bike = 0, seed = 1;
    Style rider = Style::steady;
    std::string output;
    pid_t pid = -1;
    int fd = -1;
};

// The child: one race, its JSON on `fd`.
[[noreturn]] void rideOne(const Job& job, int fd) {
    std::string out;
    {
        eng::log().set_level(spdlog::level::err);
        scenes::HeadlessGame game(DR_ASSETS_DIR, "balance", uint64_t(job.seed), 0.02);
        RaceRunOptions run;
        run.mode = job.mode;
        run.level = job.level;
        run.bike = job.bike;
        run.autopilot = true;
        run.rider = job.rider;
        nlohmann::json result;
        std::string error;
        out = RaceRunner(game.app(), run).run(result, error) ? result.dump() : nlohmann::json{{"error", error}}.dump();
    }
    out += "\n";
    for (size_t done = 0; done < out.size();) {
        const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        if (n <= 0) ::_exit(1);
        done += size_t(n);
    }
    ::_exit(0);
}

// Runs every job, `jobs` at a time, each in a child process; false when one could not be started.
bool rideAll(std::vector<Job>& all, int jobs) {
    size_t next = 0, running = 0, finished = 0;
    std::vector<Job*> live;
    while (finished < all.size()) {
        while (running < size_t(jobs) && next < all.size()) {
            Job& j = all[next++];
            int p[2];
            if (::pipe(p) != 0) return std::perror("pipe"), false;
            std::fflush(nullptr);
            j.pid = ::fork();
            if (j.pid < 0) return std::perror("fork"), false;
            if (j.pid == 0) {
                ::close(p[0]);
                rideOne(j, p[1]);
            }
            ::close(p[1]);
            j.fd = p[0];
            live.push_back(&j);
            ++running;
        }
        std::vector<pollfd> fds;
        fds.reserve(live.size());
        for (auto* j : live) fds.push_back({j->fd, POLLIN, 0});
        if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0) return std::perror("poll"), false;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Job* j = live[i];
            char buf[4096];
            const ssize_t n = ::read(j->fd, buf, sizeof buf);
            if (n > 0) {
                j->output.append(buf, size_t(n));
                continue;
            }
            ::close(j->fd);
            j->fd = -1;
            int status = 0;
            ::waitpid(j->pid, &status, 0);
            --running;
            ++finished;
        }
        std::erase_if(live, [](const Job* j) { return j->fd < 0; });
    }
    return true;
}

BalanceRace raceOf(const Job& j, const nlohmann::json& r) {
    BalanceRace b;
    b.level = j.level;
    b.mode = j.mode;
    b.bike = j.bike;
    b.rider = j.rider;
    b.seed = j.seed;
    const std::string me = r.value("player", std::string());
    for (const auto& f : r.value("finishOrder", nlohmann::json::array())) {
        const double t = f.value("time", 0.0);
        if (f.value("name", std::string()) == me)
            b.playerTime = t;
        else
            b.riderTimes.push_back(t);
    }
    return b;
}

int usage() {
    std::fprintf(stderr,
                 "usage: dr_balance [--jobs N (1-32, default 6)] [--seeds N (1-20, default 3)] "
                 "[--levels A-B] [--full]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int jobs = 6, seeds = 3, from = 1, to = 15;
    bool full = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--full") {
            full = true;
        } else if (a == "--jobs" && hasValue) {
            jobs = std::atoi(argv[++i]);
            if (jobs < 1 || jobs > 32) return usage();
        } else if (a == "--seeds" && hasValue) {
            seeds = std::atoi(argv[++i]);
            if (seeds < 1 || seeds > 20) return usage();
        } else if (a == "--levels" && hasValue) {
            if (std::sscanf(argv[++i], "%d-%d", &from, &to) != 2 || from < 1 || to < from) return usage();
        } else {
            return usage();
        }
    }
    std::vector<LevelData> levels;
    BikeCatalog catalog;
    std::string error;
    if (!loadAllLevels(DR_ASSETS_DIR, levels, error) || !loadBikeCatalog(DR_ASSETS_DIR, catalog, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    to = std::min(to, int(levels.size()));
    const int bikes = int(catalog.bikes.size());
    const Mode modes[] = {Mode::twoPlayers, Mode::fourPlayers, Mode::sixPlayers};
    const Style riders[] = {Style::throttle, Style::steady, Style::booster};

    std::vector<Job> all;
    for (int l = from; l <= to; ++l) {
        for (Mode m : modes)
            for (int s = 1; s <= seeds; ++s) {
                if (full) {
                    for (int b = 0; b < bikes; ++b)
                        for (Style r : riders) all.push_back({m, l, b, s, r, {}, -1, -1});
                } else {
                    all.push_back({m, l, 0, s, Style::steady, {}, -1, -1});
                }
            }
        if (!full)
            for (int b = 0; b < bikes; ++b)
                for (Style r : riders) all.push_back({Mode::onePlayer, l, b, 1, r, {}, -1, -1});
    }
    const auto t0 = std::chrono::steady_clock::now();
    if (!rideAll(all, jobs)) return 1;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    BalanceGarage garage;
    for (const auto& b : catalog.bikes) {
        garage.prices.push_back(b.price);
        garage.names.push_back(b.name);
    }
    std::vector<int> rewards;
    rewards.reserve(levels.size());
    for (const auto& l : levels) rewards.push_back(l.reward);
    BalanceTable table(garage, rewards);

    int failed = 0;
    // Alone: the player's time of each level, bike and rider. Fields: each level, mode and seed.
    std::map<std::tuple<int, int, int>, std::optional<double>> alone;
    std::vector<BalanceRace> fields;
    double fieldVsAlone = 0;
    for (const auto& j : all) {
        const auto r = nlohmann::json::parse(j.output, nullptr, false);
        if (r.is_discarded() || r.contains("error")) {
            ++failed;
            std::fprintf(stderr, "level %d %s bike %d %s seed %d: %s\n", j.level, raceModeName(j.mode), j.bike,
                         RaceAutopilot::styleName(j.rider), j.seed,
                         r.is_discarded() ? "no result" : r["error"].get<std::string>().c_str());
            continue;
        }
        const BalanceRace race = raceOf(j, r);
        if (full)
            table.add(race);
        else if (j.mode == Mode::onePlayer)
            alone[{j.level, j.bike, int(j.rider)}] = race.playerTime;
        else
            fields.push_back(race);
    }
    for (const auto& f : fields) {
        const auto& mine = alone[{f.level, 0, int(Style::steady)}];
        if (mine && f.playerTime) fieldVsAlone = std::max(fieldVsAlone, std::abs(*mine - *f.playerTime));
        for (int b = 0; b < bikes; ++b)
            for (Style r : riders) {
                BalanceRace cell = f;
                cell.bike = b;
                cell.rider = r;
                // The field's own rider keeps the time it rode there (the seed also picks its stunts).
                if (b != 0 || r != Style::steady) cell.playerTime = alone[{f.level, b, int(r)}];
                table.add(cell);
            }
    }
    std::printf(
        "## Balance table\n\nMade by `build/dr_balance --jobs %d --seeds %d --levels %d-%d%s`: %zu races in "
        "%.1f s.",
        jobs, seeds, from, to, full ? " --full" : "", all.size(), wall);
    if (!full)
        std::printf(" The steady rider's time on the free bike alone and in the field differed by at most %.2f s.",
                    fieldVsAlone);
    std::printf("\n\n%s", table.markdown().c_str());
    if (failed) std::printf("\n%d races gave no result (see stderr).\n", failed);
    return failed ? 1 : 0;
}
