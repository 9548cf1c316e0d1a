#!/bin/bash
# Installs what building and running Muddles needs and is not there yet. Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/libraries.sh

packages=(
  g++ cmake ninja-build ccache mold pkg-config ca-certificates
  "${libraries[@]}"
  fonts-noto-cjk fonts-noto-core
  "$@"
)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  # A tool that came from elsewhere will do.
  command -v "$package" >/dev/null && continue
  [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -cx installed) != 0 ]] ||
    missing+=("$package")
done

if ((${#missing[@]})); then
  as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Installing them needs root, and there is no sudo here. Run this again as root, or have someone" >&2
      echo "who can run: apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  ((${#as_root[@]} == 0)) || sudo -v  # asks for the password here, not in the middle of the install

  # What apt and dpkg print runs to thousands of lines: it goes to a log, which is named if anything fails.
  log=$(mktemp -t muddles-apt.XXXXXX.log)
  apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "$@" </dev/null 2>>"$log"; }
  failed() {
    tail -n 15 "$log" >&2
    echo "apt failed; all that it printed is in $log" >&2
    exit 1
  }
  echo "Installing with apt: ${missing[*]}"
  apt_get update >>"$log" || failed
  fetch=$(apt_get install --print-uris -qq --no-install-recommends "${missing[@]}") || failed
  printf '%s' "$fetch" |
    awk 'NF { count++; bytes += $3 } END { printf "%d packages with what they need, %.0f MB to fetch. ", count, bytes / 1e6 }'
  echo "This can take some minutes; apt's output goes to $log"
  apt_get install -y --no-install-recommends "${missing[@]}" >>"$log" || failed
  rm -f "$log"
fi

installed_lock=node_modules/.installed-lock.json
if ! cmp -s package-lock.json "$installed_lock"; then
  echo "Installing with npm: the prop art and the font"
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json "$installed_lock"
fi
