#!/bin/bash
# Usage: build.sh PRESET [TARGET...]
# Sets the machine up if need be, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
