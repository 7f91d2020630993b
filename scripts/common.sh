# Shared by the scripts of this folder, which source it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What every build needs.
build_packages=(cmake g++ ninja-build)

# Installs those of the named Debian packages that are missing, through sudo unless this is root.
# It names them; apt's own output is kept in a log that is shown only if the install fails.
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

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing packages needs root or sudo; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing the missing packages: ${missing[*]}" >&2
  local log
  log=$(mktemp)
  if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Installing ${missing[*]} failed; the lines above tell why." >&2
    exit 1
  fi
  rm -f "$log"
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
