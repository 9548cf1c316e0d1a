#!/bin/bash
# Runs clang-tidy, as .clang-tidy sets it, over the given sources or all of src/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-tidy
cmake --preset release --log-level=WARNING >/dev/null
find "${@:-src}" -name '*.cpp' -print0 |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'generated\.$' >&2)
