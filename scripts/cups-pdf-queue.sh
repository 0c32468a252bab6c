#!/usr/bin/env bash
# Starts CUPS without systemd and adds the "PDF" queue (cups-pdf) that the printing tests print
# through. The queue writes its files into the folder named by "Out" in /etc/cups/cups-pdf.conf
# (set here to /var/spool/cups-pdf/kalvora). Safe to run again: a running scheduler and an
# existing queue are kept. Does nothing when CUPS is not installed or we may not configure it.
set -euo pipefail
[ -x /usr/sbin/cupsd ] && [ -f /etc/cups/cups-pdf.conf ] || exit 0
sudo_if() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo -n "$@"; fi; }
sudo_if true 2>/dev/null || exit 0

out=/var/spool/cups-pdf/kalvora
if ! grep -qx "Out $out" /etc/cups/cups-pdf.conf; then
  sudo_if sed -i -E "s|^#?Out .*|Out $out|" /etc/cups/cups-pdf.conf
fi
sudo_if mkdir -p "$out"
sudo_if chmod 1777 "$out"

if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  sudo_if /usr/sbin/cupsd
  for _ in $(seq 1 60); do
    lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
    sleep 0.5
  done
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
  sudo_if lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o TitlePref=1 -o Label=0
  sudo_if lpadmin -d PDF
fi
