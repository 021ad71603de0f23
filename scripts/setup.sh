#!/usr/bin/env bash
# Makes sure every Debian 12 package the game needs to build, play and test is installed.
#
# When nothing is missing this only asks dpkg and returns at once (no apt-get update). When
# something is missing: as root it updates the package lists and installs the missing packages;
# as any other user it prints the apt line to run and fails, so that play.sh and test.sh stop
# before a confusing build error.
#
# TY_EXTRA_PACKAGES="name ..." adds packages to the list (used to try the missing-package path).
set -euo pipefail

packages=(
  build-essential g++ cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libbullet-dev libglm-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libglx-mesa0 fonts-dejavu-core
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpqxx-dev libssl-dev postgresql
  # The browser build (scripts/web.sh) and its test in Chromium; dpkg-dev unpacks the source
  # packages its libraries are built from.
  emscripten chromium dpkg-dev
)
# The browser test's driver comes from the npm registry (tests/web/package.json); a Node.js
# from elsewhere may bring its own npm.
if ! command -v npm >/dev/null; then
  packages+=(npm)
fi

if [[ -n "${TY_EXTRA_PACKAGES:-}" ]]; then
  read -r -a extra <<<"$TY_EXTRA_PACKAGES"
  for name in "${extra[@]}"; do
    # Only plain package names may reach apt-get: nothing that it could read as an option.
    if [[ ! "$name" =~ ^[a-z0-9][a-z0-9+.-]+$ ]]; then
      echo "setup: '$name' in TY_EXTRA_PACKAGES is not a Debian package name" >&2
      exit 2
    fi
  done
  packages+=("${extra[@]}")
fi

if ! command -v dpkg-query >/dev/null; then
  echo "setup: dpkg-query not found; these scripts set up Debian 12. Install the equivalents of:" >&2
  echo "  ${packages[*]}" >&2
  exit 1
fi

find_missing() {
  local name
  for name in "${packages[@]}"; do
    # A removed package whose configuration files remain is listed too, as "config-files".
    if ! dpkg-query -W -f='${db:Status-Status}\n' "$name" 2>/dev/null | grep -qx installed; then
      echo "$name"
    fi
  done
}

mapfile -t missing < <(find_missing)
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "setup: all ${#packages[@]} Debian packages are installed"
  exit 0
fi

apt_line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
echo "setup: missing Debian packages: ${missing[*]}"

if [[ "$(id -u)" -ne 0 ]]; then
  {
    echo "setup: run as root (for example with sudo) or install these first:"
    echo
    echo "  $apt_line"
    echo
  } >&2
  exit 1
fi

# Runs apt-get, retrying while another apt or dpkg holds its lock (an unattended upgrade, say).
# Any other failure stops at once.
apt_get() {
  local attempts=${TY_APT_ATTEMPTS:-10} attempt=1 status log
  log="$(mktemp)"
  while true; do
    status=0
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@" 2>&1 | tee "$log" ||
      status=$?
    if [[ $status -eq 0 ]]; then
      rm -f "$log"
      return 0
    fi
    if ((attempt >= attempts)) ||
      ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock' "$log"; then
      rm -f "$log"
      echo "setup: apt-get $1 failed (exit status $status)" >&2
      return "$status"
    fi
    echo "setup: apt is busy elsewhere; retrying in ${TY_APT_RETRY_DELAY:-10} s (attempt $attempt of $attempts)"
    attempt=$((attempt + 1))
    sleep "${TY_APT_RETRY_DELAY:-10}"
  done
}

echo "setup: $apt_line"
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"

mapfile -t missing < <(find_missing)
if [[ ${#missing[@]} -ne 0 ]]; then
  echo "setup: still missing after apt-get install: ${missing[*]}" >&2
  exit 1
fi
echo "setup: installed; all ${#packages[@]} Debian packages are present"
