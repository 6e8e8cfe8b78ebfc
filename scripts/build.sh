#!/usr/bin/env bash
# Configures (again when the options change) and builds one build folder; prints only what the build
# has to say, with a progress line while there is work (one line updated in place on a terminal, a line
# every tenth otherwise):
# build.sh DIR [--target NAME] [cmake options...]   (DR_JOBS caps the parallel jobs; default: every core)
set -uo pipefail
dir=$1; shift
target=()
what="everything"
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2"); what=$2; shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
# Two builds of one folder at once break each other (one links while the other rewrites the archive):
# the second waits for the first, holding a lock on a file inside the folder until this script ends.
mkdir -p "$root/$dir" || exit 1
exec {lock}>"$root/$dir/.build-sh-lock" || exit 1
if ! flock -n "$lock"; then
  echo "waiting for another build of $dir to finish" >&2
  flock "$lock" || exit 1
fi
# Configured again when the options differ from the last configure's (a folder made before an option
# was added to ./test gets it); the same options cost nothing.
stamp="$root/$dir/.build-sh-options"
if [ ! -f "$root/$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$*" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >&2 || exit 1
  printf '%s' "$*" > "$stamp"
fi
tty=0
[ -t 2 ] && tty=1
# Read line by line in the shell: awk implementations that buffer a pipe would hold the progress back.
progress() {
  local started=0 shown=0 tenth=0 line n total
  while IFS= read -r line; do
    if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      n=${BASH_REMATCH[1]}; total=${BASH_REMATCH[2]}
      if [ $started -eq 0 ]; then
        started=1
        if [ "$total" -gt 50 ]; then
          echo "building $what in $dir: $total steps (a first build takes a few minutes)"
        else
          echo "building $what in $dir: $total steps"
        fi
      fi
      if [ $tty -eq 1 ]; then
        printf "\r  %d/%d" "$n" "$total"; shown=1
      elif [ $((n * 10 / total)) -gt $tenth ]; then
        tenth=$((n * 10 / total)); echo "  $n/$total"
      fi
      continue
    fi
    [ $shown -eq 1 ] && { echo; shown=0; }
    printf '%s\n' "$line"
  done
  [ $shown -eq 1 ] && echo
  return 0
}
cmake --build "$root/$dir" -j "${DR_JOBS:-$(nproc)}" "${target[@]}" 2>&1 \
  | grep --line-buffered -v -E '^ninja: no work to do|Re-checking globbed directories' \
  | progress >&2
exit "${PIPESTATUS[0]}"
