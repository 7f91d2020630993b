# Shared by the scripts of this folder, which source it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What every build needs.
build_packages=(cmake g++ ninja-build)

# Installs those of the named Debian packages that are missing, and says so.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; assuming that you have: $*" >&2
    return
  fi
  local package missing=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return
  fi

  echo "Installing the missing packages: ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  if ((EUID != 0)); then
    apt=(sudo "${apt[@]}")
  fi
  "${apt[@]}" update >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# Configures a preset and builds it; further arguments go to `cmake --build`.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >&2
  cmake --build "build/$preset" "$@" >&2
}

build_release() {
  install_packages "${build_packages[@]}" libgtest-dev libbenchmark-dev
  build release "$@"
}
