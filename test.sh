#!/bin/bash
# Installs what is missing, builds, checks the content and runs every test. The tests need no display, sound
# device or internet.
#   --sanitize  all of it under the address and undefined-behaviour sanitisers
#   --arm       all of it cross-built for 32-bit ARM, under qemu
set -euo pipefail
cd "$(dirname "$0")"

emulator=()
case "$*" in
  "") preset=release folder=build ;;
  --sanitize) preset=sanitize folder=build-sanitize ;;
  --arm)
    preset=arm folder=build-arm emulator=(qemu-arm -L build-arm/sysroot)
    scripts/setup.sh g++-arm-linux-gnueabihf qemu-user
    scripts/arm-sysroot.sh
    ;;
  *) echo "Usage: ./test.sh [--sanitize | --arm]" >&2; exit 2 ;;
esac
tools=("${emulator[@]}" "$folder/bin/muddles-tools")

scripts/build.sh "$preset"
"${tools[@]}" check
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --progress
"${tools[@]}" walk --all
"${tools[@]}" monkey --seed 1 --seconds 20
# Seeds that once led play into a fault, kept so that it stays mended.
"${tools[@]}" monkey --seed 31337 --seconds 60 --only Level52
"${tools[@]}" monkey --seed 8080 --seconds 400 --only Level53
