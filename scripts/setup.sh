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
  echo "Installing with apt: ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

installed_lock=node_modules/.installed-lock.json
if ! cmp -s package-lock.json "$installed_lock"; then
  echo "Installing with npm: the prop art and the font"
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json "$installed_lock"
fi
