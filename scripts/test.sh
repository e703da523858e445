#!/usr/bin/env bash
# Set up, build, and run every test.
# KV_FORMAT_CHECK=1 also checks the formatting of the sources first (scripts/format-check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ "${KV_FORMAT_CHECK:-0}" = "1" ]; then
    bash scripts/format-check.sh
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
