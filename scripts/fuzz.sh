#!/bin/bash
# Usage: fuzz.sh [SECONDS]
# Fuzzes the readers of content files, picture sheets and preferences side by side, starting from real files.
# What fails is left in build-fuzz; cut it down and add it to the reader's table of bad input in tests/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang libclang-rt-14-dev
scripts/build.sh fuzz props fuzz-content fuzz-sheet fuzz-preferences
cd build-fuzz
mkdir -p corpus/{content,sheet,preferences}
for folder in common ui scenes; do cp ../content/$folder/*.yaml corpus/content; done
for level in ../content/levels/*; do cp "$level/level.yaml" "corpus/content/${level##*/}"; done
cp ../content/common/art.svg ../content/art/people/hair.svg corpus/sheet
echo '{"lat": "True~False", "hnt": 2, "dt": "24/12/2026 00:00:00"}' >corpus/preferences/played

status=0
for reader in content sheet preferences; do
  "bin/fuzz-$reader" "corpus/$reader" -max_total_time="${1:-60}" -max_len=8192 -timeout=20 -fork=1 \
    -artifact_prefix="$reader-" 2>"$reader.log" &
done
for job in $(jobs -p); do wait "$job" || status=1; done
tail -qn 1 ./*.log
exit $status
