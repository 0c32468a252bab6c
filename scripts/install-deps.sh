#!/usr/bin/env bash
# Installs every Debian package that building, testing and CI need. Safe to run again.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git clang libclang-rt-14-dev
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql
  libgl-dev
  # data-source passwords in the desktop's secret store (QtKeychain loads libsecret at run time)
  qtkeychain-qt6-dev libsecret-1-0
  # barcodes: zint draws the pack's symbologies, zxing-cpp reads every symbol back before it prints
  libzint-dev libzxing-dev libzxing2
  # data sources
  unixodbc unixodbc-dev odbcinst libsqliteodbc tdsodbc odbc-postgresql sqlite3
  postgresql postgresql-client mdbtools-dev libfreexl-dev libshp-dev pxlib-dev zlib1g-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev poppler-utils
  cups cups-client cups-bsd printer-driver-cups-pdf xvfb xauth xdotool
  # the manual page test renders Tesmar.1
  man-db groff-base
  # a private Secret Service for the keyring test: its own D-Bus session and GNOME Keyring
  dbus gnome-keyring libsecret-tools
  # fonts
  fonts-liberation2 fonts-dejavu-core fonts-wine fonts-urw-base35 fontconfig
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update
  apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

# Designs name Windows fonts: Wine's Tahoma, Wingdings, Webdings and Symbol join the fonts that
# fontconfig finds (Arial, Times New Roman and Courier New come from Liberation).
fontdir=/usr/local/share/fonts/kalvora
if [ ! -e "$fontdir/wingding.ttf" ]; then
  mkdir -p "$fontdir"
  for f in tahoma tahomabd wingding webdings symbol; do
    ln -sf "/usr/share/wine/fonts/$f.ttf" "$fontdir/$f.ttf"
  done
  fc-cache -f "$fontdir" >/dev/null
fi
