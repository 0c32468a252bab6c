#!/usr/bin/env bash
# The main job: draws the sample design to a PNG and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${1:-$PWD/ornek-etiket.png}
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/Tesmar" samples/ornek-etiket.bed --png "$out" --dpi 300
echo "Etiket resmi: $out"
