#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
#   --with-xvfb   also xvfb-run, for a window on a machine without a display
#   --with-fuzz   also clang and its libFuzzer runtime, for the fuzz targets (./test and ./fuzz ask for it)
#   --with-tidy   also clang-tidy, which ./test runs beside the sanitized build's compiles
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  libbox2d-dev libglm-dev libnotify-dev nlohmann-json3-dev libcli11-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev)
for opt in "$@"; do
  case "$opt" in
    --with-xvfb) PKGS+=(xvfb xauth) ;;
    --with-fuzz) PKGS+=(clang libclang-rt-14-dev) ;;
    --with-tidy) PKGS+=(clang-tidy) ;;
    *) echo "deps.sh: unknown option $opt (--with-xvfb, --with-fuzz, --with-tidy)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >&2
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
