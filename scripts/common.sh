# Shared by the scripts beside this file. Source it; do not run it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
  local missing=() package sudo=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  for package in $(awk -v groups=" $* " '
      /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
      wanted && /^[^#]/' "$root/scripts/packages.txt"); do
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

# configure PRESET
configure() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
}

# build PRESET [TARGET...]: with no target, everything.
build() {
  configure "$1"
  ninja -C "$root/build/$1" "${@:2}"
}
