#!/usr/bin/env bash
# Configures (once) and builds one build folder; prints only what the build has to say:
# build.sh DIR [cmake options...]   (DR_JOBS caps the parallel jobs; default: every core)
set -uo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/$dir/build.ninja" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >&2 || exit 1
fi
cmake --build "$root/$dir" -j "${DR_JOBS:-$(nproc)}" 2>&1 \
  | grep -v -E '^ninja: no work to do|Re-checking globbed directories' >&2
exit "${PIPESTATUS[0]}"
