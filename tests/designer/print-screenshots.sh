#!/usr/bin/env bash
# Screenshots of the print dialog, the calibration dialog, the preview window and the print history
# with the data-bound sample design, and of the barcode verification panel with a design whose
# EAN-13 holds a letter, under Xvfb. Run by hand after a build; look at the pictures.
#   tests/designer/print-screenshots.sh [OUTPUT-FOLDER]   (default build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
out=${1:-$build/screenshots}
mkdir -p "$out"
cmake --build "$build" --target print_screenshots >/dev/null
# The print history shows the run the program makes, in a log of its own.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/printing/print_screenshots" samples/ornek-veri.bed "$out"
bad="$out/bad-barcode.bed"
printf '%s\r\n' "object BlockDocument: BlockDocument" "  UnitType = Millimeter" \
  "  Paper.Width = 60" "  Paper.Height = 30" "  Paper.EtiketSayisi = 3" "  object Root" \
  "    object TYeniBarkod" "      Left = 10" "      Top = 3" "      Width = 40" "      Height = 24" \
  "      BarkodYazi = '86900A022052'" "      EkranVeriText = '86900A022052'" "      Tipi = tEAN13" "    end" \
  "  end" "end" > "$bad"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/printing/print_screenshots" "$bad" "$out" bad-
