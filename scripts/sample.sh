#!/usr/bin/env bash
# The main job: draws the sample design to a PNG, prints the data-bound sample design (its
# SQLite database beside it) to a PDF, and says where both are. With a display it then opens the
# designer on the sample design (set KALVORA_HEADLESS=1 to skip that).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${1:-$PWD/ornek-etiket.png}
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/Tesmar" samples/ornek-etiket.bed --png "$out" --dpi 300
echo "Etiket resmi: $out"
pdf=${2:-$PWD/ornek-veri.pdf}
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/Tesmar" samples/ornek-veri.bed /hemen --pdf "$pdf"
echo "Basılan etiketler (PDF): $pdf"
if [ -z "${KALVORA_HEADLESS:-}" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Tasarımcı açılıyor: samples/ornek-etiket.bed"
  "$build/bin/Tesmar" samples/ornek-etiket.bed
fi
