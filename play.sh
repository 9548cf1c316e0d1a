#!/bin/bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release muddles
exec "$root/build/bin/muddles" "$@"
