#!/usr/bin/env bash
# Configures (once) and builds one build folder quietly: build.sh DIR [cmake options...]
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/$dir/build.ninja" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >&2
fi
jobs=$(nproc)
cmake --build "$root/$dir" -j "$jobs" -- --quiet >&2 || cmake --build "$root/$dir" -j 1 >&2
