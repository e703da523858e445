#!/usr/bin/env bash
# Set up, build, and run the main job on the default declaration database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
./build/host/kvjob/kvjob "$@"
