#!/usr/bin/env bash
# Set up, build, run every test, then check the formatting of the sources (scripts/format-check.sh).
# KV_FORMAT_CHECK=0 skips the formatting check. Fails if either the tests or the check fail.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
if [ "${KV_FORMAT_CHECK:-1}" != "0" ]; then
    bash scripts/format-check.sh || status=1
fi
exit "$status"
