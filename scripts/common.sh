# Shared by the scripts beside this file. Source it; do not run it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages GROUP...: lists these groups of packages.txt.
packages() {
  awk -v groups=" $* " '
    /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
    wanted && /^[^#]/' "$root/scripts/packages.txt"
}

# install_packages GROUP...: installs what is missing of them.
install_packages() {
  local missing=() package sudo=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  for package in $(packages "$@"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Fetches the ARM libraries from the system's own sources, without changing the system.
unpack_arm_sysroot() {
  local sysroot=$root/build/arm/sysroot work=$root/build/arm/apt archive
  [[ $(cat "$sysroot/packages" 2>/dev/null) != "$(packages arm-sysroot)" ]] || return 0

  echo "Unpacking the arm64 libraries into build/arm/sysroot"
  rm -rf "$sysroot" "$work"
  mkdir -p "$sysroot" "$work/lists/partial"
  local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64
    -o Dir::State="$work" -o Dir::State::status=/dev/null -o Dir::Cache="$work"
    -o APT::Sandbox::User="$(id -un)")
  "${apt[@]}" update
  (cd "$work" && "${apt[@]}" download $(packages arm-sysroot))
  for archive in "$work"/*.deb; do dpkg-deb --extract "$archive" "$sysroot"; done
  rm -rf "$work"
  packages arm-sysroot >"$sysroot/packages"
}

# configure PRESET
configure() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
}

# build PRESET [TARGET...]: with no target, everything.
build() {
  configure "$1"
  ninja -C "$root/build/$1" "${@:2}"
}
