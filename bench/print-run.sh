#!/usr/bin/env bash
# Speed of a data-bound print run: N labels of a design with a Code 128, a QR code and three
# text fields from an SQLite table, printed by `Tesmar DESIGN /hemen --pdf OUT` with barcode
# verification on and again with it off (--no-verify), against the
# peer (gLabels' batch printer on the same label job, ../shared/bench/peer-glabels.sh) run in
# the same session. Sheet: A4, 3 x 8 labels of 63.5 x 33.9 mm, the peer's layout.
#
# Usage:  bench/print-run.sh [N ...]        (default: 1000 10000)
# Env:    RUNS=3           timed runs per N (the median is reported)
#         BUILD_DIR=build  where Tesmar was built
#         PEER=1           0 leaves the peer out
#         PEER_RUNS=$RUNS  timed runs of the peer per N (one run: about 50 s for 1000 labels, more
#                          than 25 min and 2 GB for 10000: its time and memory grow with the run)
#         WORK=<a new temporary folder>   where tables, designs and PDFs are written
#         PEER_SCRIPT=../shared/bench/peer-glabels.sh, beside this checkout or beside the
#                          repository's main checkout when this is a linked worktree
# The peer script installs its packages with apt-get unless glabels-3-batch and zbarimg are there.
#
# Output, one group per N:
#   kalvora_run  N=<n> verify=<on|off> run=<k> wall=<s> cpu=<user+system s> maxrss_kb=<kb>
#   kalvora_decode N=<n> qr=<count> code128=<count>   (page 1, when zbarimg is installed)
#   kalvora      N=<n> verify=<on|off> pages=<p> seconds=<median> labels_per_s=<x> cpu=<median> maxrss_kb=<median>
#   peer         N=<n> seconds=<median> labels_per_s=<x> maxrss_kb=<median>   (or: peer N=<n> failed ...)
#   ratio        N=<n> speed=<kalvora/peer> memory=<peer/kalvora>   (verification on)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
RUNS=${RUNS:-3}
BUILD_DIR=${BUILD_DIR:-build}
WORK=${WORK:-$(mktemp -d -t kalvora-print-bench.XXXXXX)}
# A linked worktree lies elsewhere than the main checkout, whose neighbour the shared folder is.
main_root=$(dirname "$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$root/.git")")
for peer in "$root/../shared/bench/peer-glabels.sh" "$main_root/../shared/bench/peer-glabels.sh"; do
  [ -f "$peer" ] && break
done
PEER_SCRIPT=${PEER_SCRIPT:-$peer}
NS=("$@")
[ ${#NS[@]} -eq 0 ] && NS=(1000 10000)
tesmar=$(find "$root/$BUILD_DIR" -type f -name Tesmar -perm -u+x | head -n1)
[ -n "$tesmar" ] || { echo "Tesmar is not built in $BUILD_DIR" >&2; exit 1; }
mkdir -p "$WORK"

median() { sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else printf "%.3f\n", (a[NR/2]+a[NR/2+1])/2}'; }
wall_of() { awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,p,":"); s=0; for(i=1;i<=n;i++) s=s*60+p[i]; printf "%.2f\n", s}' "$1"; }
rss_of()  { awk -F': ' '/Maximum resident set size/ {print $2}' "$1"; }
cpu_of()  { awk -F': ' '/User time|System time/ {s += $2} END {printf "%.2f\n", s}' "$1"; }

# The table ETIKETLER (BARKOD, KOD, ACIKLAMA, GS1) with the peer's rows.
make_table() {
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
n, path = int(sys.argv[1]), sys.argv[2]
words = ["Çay bardağı", "Şeker kutusu", "Ölçü kabı", "Güneş gözlüğü", "Işıklı kalem",
         "Ütü masası", "Kağıt havlu", "Yağ şişesi", "Diş fırçası", "Çorap seti"]
def check(d):
    return str((10 - sum(int(c) * (3 if i % 2 == 0 else 1) for i, c in enumerate(reversed(d))) % 10) % 10)
db = sqlite3.connect(path)
db.execute("DROP TABLE IF EXISTS ETIKETLER")
db.execute("CREATE TABLE ETIKETLER (BARKOD TEXT, KOD TEXT, ACIKLAMA TEXT, GS1 TEXT)")
rows = []
for i in range(1, n + 1):
    body = "869%09d" % i
    ean = body + check(body)
    rows.append((ean, "STK-%06d" % i, "%s %d adet - Parti %02d" % (words[i % 10], i % 12 + 1, i % 100),
                 "(01)0%s(21)%d(11)240131(10)%02d" % (ean, i, i % 100)))
db.executemany("INSERT INTO ETIKETLER VALUES (?, ?, ?, ?)", rows)
db.commit()
PY
}

# The design: sheet, data source and five blocks, the rest of every property at its default.
# Text blocks carry a fixed text as designed ones do (a block without one draws nothing). The
# code text and the Code 128 end 30 mm from the left edge, so that the QR Code's and the Code
# 128's quiet zones stay clear (verification stops a run whose symbols lose them).
write_design() {
  printf '%s\r\n' \
"object BlockDocument: BlockDocument" \
"  UnitType = Millimeter" \
"  Paper.Width = 63.5" "  Paper.Height = 33.9" \
"  Paper.SolBosluk = 7.21" "  Paper.UstBosluk = 12.9" "  Paper.EtiketYatayAralik = 2.54" \
"  Paper.TamSayfaGenislik = 210" "  Paper.TamSayfaYukseklik = 297" \
"  Paper.EtiketSatir = 8" "  Paper.EtiketSutun = 3" \
"  Paper.YaziciAdi = 'PDF'" \
"  Paper.ConString = 'Provider=SQLite;Data Source=etiketler.sqlite;'" \
"  Paper.DataKullan = True" "  Paper.TableName = 'ETIKETLER'" \
"  Paper.SQL.Strings = (" "    'SELECT * FROM [ETIKETLER]')" \
"  object Root" \
"    object TextBlock" \
"      Left = 2.1" "      Top = 1.4" "      Width = 30" "      Height = 4.9" \
"      Text = 'KOD'" "      EkranVeri = False" "      DataVeri = True" "      DataVeriText = 'KOD'" \
"      FontFamily = 'Liberation Sans'" "      FontSize = 10" "      FontStyle = [TextFontStyleBold]" \
"    end" \
"    object TextBlock" \
"      Left = 2.1" "      Top = 6.4" "      Width = 30" "      Height = 7.8" \
"      Text = 'ACIKLAMA'" "      EkranVeri = False" "      DataVeri = True" "      DataVeriText = 'ACIKLAMA'" "      WordWrap = True" \
"      FontFamily = 'Liberation Sans'" "      FontSize = 7" \
"    end" \
"    object TextBlock" \
"      Left = 40.9" "      Top = 29.6" "      Width = 21.2" "      Height = 4" \
"      Text = '1'" "      EkranVeri = False" "      Script = True" "      ScriptText = 'SAYACGENEL(1,1)'" \
"      FontFamily = 'Liberation Sans'" "      FontSize = 6" \
"    end" \
"    object TYeniBarkod" \
"      Left = 2.1" "      Top = 14.8" "      Width = 30" "      Height = 16.9" \
"      EkranVeri = False" "      DataVeri = True" "      DataVeriText = 'BARKOD'" \
"      Tipi = tCODE128" "      YaziGoster = True" \
"    end" \
"    object TYeniQrcode" \
"      Left = 40.9" "      Top = 4.9" "      Width = 21.2" "      Height = 21.2" \
"      EkranVeri = False" "      DataVeri = True" "      DataVeriText = 'GS1'" \
"    end" \
"  end" \
"end" > "$1"
}

declare -A ours_seconds ours_rss
for N in "${NS[@]}"; do
  d="$WORK/N$N"; mkdir -p "$d"
  make_table "$N" "$d/etiketler.sqlite"
  write_design "$d/etiket.bed"
  for mode in on off; do
    flag=(); [ "$mode" = off ] && flag=(--no-verify)
    walls=(); rsss=(); cpus=()
    for k in $(seq 1 "$RUNS"); do
      rm -f "$d/out.pdf"
      QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$d/time_$k.txt" \
        "$tesmar" "$d/etiket.bed" /hemen --pdf "$d/out.pdf" "${flag[@]}" > "$d/run_$k.log" 2>&1 \
        || { echo "Tesmar failed for N=$N, see $d/run_$k.log" >&2; cat "$d/run_$k.log" >&2; exit 1; }
      w=$(wall_of "$d/time_$k.txt"); r=$(rss_of "$d/time_$k.txt"); c=$(cpu_of "$d/time_$k.txt")
      walls+=("$w"); rsss+=("$r"); cpus+=("$c")
      echo "kalvora_run N=$N verify=$mode run=$k wall=$w cpu=$c maxrss_kb=$r"
    done
    pages=$(pdfinfo "$d/out.pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" = $(( (N + 23) / 24 )) ] || echo "WARNING: N=$N gave $pages pages" >&2
    # The same check as the peer's: page 1 at 300 dpi read by zbarimg (installed by the peer script).
    if [ "$mode" = on ] && command -v zbarimg >/dev/null; then
      pdftoppm -r 300 -f 1 -l 1 -singlefile -png "$d/out.pdf" "$d/page1" >/dev/null
      zbarimg -q "$d/page1.png" > "$d/decode.txt" 2>/dev/null || true
      echo "kalvora_decode N=$N qr=$(grep -c '^QR-Code:' "$d/decode.txt" || true) code128=$(grep -c '^CODE-128:' "$d/decode.txt" || true)"
    fi
    s=$(printf '%s\n' "${walls[@]}" | median); r=$(printf '%s\n' "${rsss[@]}" | median)
    c=$(printf '%s\n' "${cpus[@]}" | median)
    [ "$mode" = on ] && { ours_seconds[$N]=$s; ours_rss[$N]=$r; }
    echo "kalvora N=$N verify=$mode pages=$pages seconds=$s labels_per_s=$(awk -v n="$N" -v s="$s" 'BEGIN {printf "%.0f", n / (s > 0 ? s : 0.01)}') cpu=$c maxrss_kb=$r"
  done
done

[ "${PEER:-1}" = 1 ] || exit 0
peer_out="$WORK/peer.txt"
skip_install=0
command -v glabels-3-batch >/dev/null && command -v zbarimg >/dev/null && skip_install=1
# A failing peer is reported, not allowed to end this script before its summary.
RUNS=${PEER_RUNS:-$RUNS} SKIP_INSTALL=${SKIP_INSTALL:-$skip_install} WORK="$WORK/peer" \
  "$PEER_SCRIPT" "${NS[@]}" 2>"$WORK/peer.log" | tee "$peer_out" || true
for N in "${NS[@]}"; do
  ps=$(awk -v n="N=$N" '$1 == "peer_seconds" && $2 == n {print $3}' "$peer_out")
  pr=$(awk -v n="N=$N" '$1 == "peer_maxrss_kb" && $2 == n {print $3}' "$peer_out")
  if [ -z "$ps" ] || [ -z "$pr" ]; then
    echo "peer N=$N failed: $PEER_SCRIPT gave no figure, see $WORK/peer.log"
    tail -n 5 "$WORK/peer.log" >&2
    continue
  fi
  echo "peer N=$N seconds=$ps labels_per_s=$(awk -v n="$N" -v s="$ps" 'BEGIN {printf "%.0f", n / s}') maxrss_kb=$pr"
  echo "ratio N=$N speed=$(awk -v a="$ps" -v b="${ours_seconds[$N]}" 'BEGIN {printf "%.1f", a / (b > 0 ? b : 0.01)}')" \
       "memory=$(awk -v a="$pr" -v b="${ours_rss[$N]}" 'BEGIN {printf "%.1f", a / b}')"
done
