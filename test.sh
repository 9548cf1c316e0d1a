#!/bin/bash
# Installs what is missing, builds, checks the content and runs every test. The tests need no display, sound
# device or internet. With --sanitize, all of it runs under the address and undefined-behaviour sanitisers.
set -euo pipefail
cd "$(dirname "$0")"

case "$*" in
  "") preset=release folder=build ;;
  --sanitize) preset=sanitize folder=build-sanitize ;;
  *) echo "Usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac

scripts/build.sh "$preset"
"$folder/bin/muddles-tools" check
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --progress
"$folder/bin/muddles-tools" walk --all
