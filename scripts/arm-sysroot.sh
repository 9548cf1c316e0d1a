#!/bin/bash
# Unpacks Debian's armhf builds of the libraries into build-arm/sysroot, for the cross build. apt works on a
# private state, so the machine's own packages and architectures stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/libraries.sh

sysroot=$PWD/build-arm/sysroot
wanted="${libraries[*]} libc6-dev libstdc++6"
[[ -f $sysroot/.holds && $(<"$sysroot/.holds") == "$wanted" ]] && exit 0

echo "Downloading for armhf: $wanted"
state=${XDG_CACHE_HOME:-$HOME/.cache}/muddles/apt-armhf
mkdir -p "$state"/{lists,archives}/partial
: >"$state/status"
apt=(apt-get -qq -o APT::Architecture=armhf -o APT::Architectures::=armhf -o "APT::Sandbox::User=$(id -un)"
  -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::State::status=$state/status"
  -o "Dir::Cache=$state" -o "Dir::Cache::Archives=$state/archives" -o Debug::NoLocking=true)
"${apt[@]}" update
"${apt[@]}" autoclean
# shellcheck disable=SC2086
"${apt[@]}" install -y --download-only --no-install-recommends $wanted

rm -rf "$sysroot"
mkdir -p "$sysroot"
for package in "$state"/archives/*.deb; do dpkg -x "$package" "$sysroot"; done
# An absolute link would lead out of the sysroot.
find "$sysroot" -type l -lname '/*' -print0 |
  while IFS= read -r -d '' link; do ln -sfnr "$sysroot$(readlink "$link")" "$link"; done
echo "$wanted" >"$sysroot/.holds"
