#!/usr/bin/env bash
# Pictures of the designer for a person to look at (not part of ctest): the main window with the
# sample design open, the start screen, and the editor in each edit mode. Runs Tesmar under Xvfb
# with a settings folder of its own. Usage: tests/designer/screenshots.sh [OUTPUT_FOLDER]; needs a
# build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
out=$(realpath -m "${1:-$PWD/screenshots}")
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# shot NAME START_SCREEN(0/1) ARGS...: starts Tesmar, waits for its window, grabs the screen.
shot() {
  local name=$1 start=$2
  shift 2
  mkdir -p "$home/config/Kalvora" "$home/Documents"
  printf '[BaslangicEkrani]\nVisible=%s\n' "$start" >"$home/config/Kalvora/ayarlar.ini"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DOCUMENTS_DIR=$home/Documents QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
      "$0" "$@" & pid=$!
      sleep 4
      "'"$build"'/bin/kalvora_screenshot" "'"$out/$name"'"
      kill $pid' "$build/bin/Tesmar" "$@"
  echo "$out/$name"
}

shot tesmar-ana-pencere.png 0 "$PWD/samples/ornek-etiket.bed"
# The start screen lists the designs the main window opened before.
printf '%s\n' "$PWD/samples/ornek-etiket.bed" "$PWD/samples/ornek-veri.bed" >"$home/Documents/barkodmenuler.ini"
shot tesmar-acilis-ekrani.png 1

# "Kurtarılan tasarımlar" at start: a readable recovery file of a saved design and a corrupt one
# of a label never saved, as designers that died would leave them.
recovery=$home/.local/state/Kalvora/kurtarma
mkdir -p "$recovery"
cp samples/ornek-etiket.bed "$recovery/tesmar-101-a.bed"
printf '%s' "$home/Documents/raf etiketi.bed" >"$recovery/tesmar-101-a.yol"
printf 'object Root: TRoot\n  Left = \n' >"$recovery/tesmar-102-b.bed"
shot tesmar-kurtarma.png 0
rm -rf "$recovery"

# The editor in each edit mode (and with the hot arrows) on the shapes sample with a barcode added:
# "Polygon" focused, "Line" and the barcode selected by Ctrl-clicks.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/designer/editor/editor_screenshots" "$PWD/samples/sekiller.bed" "$out"

# One block made by each insert tool and by each gallery entry, and a Bézier preview half made.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/editor/insert_screenshots" "$out"

# The style pickers' opened lists and the two panels of "Ek Özellikler".
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/stylepickers/style_screenshots" "$out"

# The settings dialog's pages, the picture export dialog and the main window in each visual style.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/designer/mainwindow/settings_screenshots" "$PWD/samples/ornek-etiket.bed" "$out"

# Every page of the property dialogs and of "Zengin Yazı Editörü".
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/properties/property_screenshots" "$out"
# The data dialog's four pages (and "Gözat" filtered) and the "Veritabanı" tree, empty and filled.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/data/data_screenshots" "$out"
# The main window with each palette page ("Barkodlar", "Hazır Nesneler", "Veritabanı") and the
# chooser of a dropped field.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/palette/palette_screenshots" "$out"
# The formula builder (with "Dene" on the sample data), the format dialog, and the barcode dialogs'
# live sample and GS1 memo in a small host window.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/designer/formula/formula_screenshots" "$out"
# The new label wizard's four pages and the page setup's two tabs.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/designer/newlabel/newlabel_screenshots" "$PWD/samples/ornek-etiket.bed" "$out"
# Every page of the connection wizard (the SQLite, text and dBase pages on sample rows) and the
# data-link dialog.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/designer/data/wizard/wizard_screenshots" "$out"
