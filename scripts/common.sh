# shellcheck shell=bash
# Sourced by the scripts. Moves to the root of the checkout.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# require PACKAGE...: installs the Debian packages that are missing, or names them and stops.
require() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; going on as if it had the likes of: $*"
    return
  fi
  local package missing=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  install_packages "${missing[@]}" || {
    echo "Cannot install these packages, which are needed: ${missing[*]}"
    exit 1
  }
} >&2

install_packages() {
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  if [[ $* == *:i386* ]]; then
    echo "Adding the i386 architecture"
    "${as_root[@]}" dpkg --add-architecture i386 || return
  fi
  "${as_root[@]}" apt-get update &&
    "${as_root[@]}" apt-get install --yes --no-install-recommends "$@"
}

# build PRESET: configures and builds it in build/PRESET, with all chatter on standard error.
build() {
  cmake --preset "$1"
  cmake --build "build/$1"
} >&2
