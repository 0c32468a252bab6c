#!/usr/bin/env bash
# Pictures of Pravento's windows under Xvfb, for looking at by hand:
#   tests/frontend/screenshots.sh [OUTDIR]     (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/screenshots}
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x800x24" build/bin/pravento_screenshots "$out"
ls "$out"/pravento-*.png
