#!/usr/bin/env bash
# Configures (once) and builds one build folder; prints only what the build has to say, with a progress
# line while there is work (one line updated in place on a terminal, a line every tenth otherwise):
# build.sh DIR [--target NAME] [cmake options...]   (DR_JOBS caps the parallel jobs; default: every core)
set -uo pipefail
dir=$1; shift
target=()
what="everything"
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2"); what=$2; shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/$dir/build.ninja" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >&2 || exit 1
fi
tty=0
[ -t 2 ] && tty=1
cmake --build "$root/$dir" -j "${DR_JOBS:-$(nproc)}" "${target[@]}" 2>&1 \
  | grep --line-buffered -v -E '^ninja: no work to do|Re-checking globbed directories' \
  | awk -v tty="$tty" -v what="$what" -v dir="$dir" '
      /^\[[0-9]+\/[0-9]+\] / {
        split(substr($1, 2, length($1) - 2), n, "/")
        if (!started) {
          printf "building %s in %s: %d steps%s\n", what, dir, n[2], (n[2] > 50 ? " (a first build takes a few minutes)" : "")
          started = 1
        }
        if (tty) { printf "\r  %d/%d", n[1], n[2]; shown = 1 }
        else if (int(n[1] * 10 / n[2]) > tenth) { tenth = int(n[1] * 10 / n[2]); printf "  %d/%d\n", n[1], n[2] }
        fflush(); next
      }
      { if (shown) { printf "\n"; shown = 0 } print; fflush() }
      END { if (shown) printf "\n" }' >&2
exit "${PIPESTATUS[0]}"
