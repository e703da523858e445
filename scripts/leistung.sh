#!/usr/bin/env bash
# Runs every bench once at the sizes of docs/leistung.md and writes its figures as the page's
# section "Figures" (Markdown, on standard output), with the date and the machine's load before
# and after the run: the page's figures come from one run of this script, never by hand.
#
#   scripts/leistung.sh [build folder] > /tmp/figuren.md     (default folder: build)
#
# A bench that fails stops the script with its output on standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
export QT_QPA_PLATFORM=offscreen
last() { cut -d' ' -f1-3 /proc/loadavg; }
echo "## Figures"
echo
# The cores this run may use (under taskset fewer than the machine has: both are named).
kerne="$(nproc) cores"
[ "$(nproc)" = "$(nproc --all)" ] || kerne="$(nproc) of the machine's $(nproc --all) cores"
echo "From one run of \`scripts/leistung.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $kerne, load average" \
    "(1, 5, 15 minutes) $(last) at its start."
# bench  settings ...
laeufe=(
    "bench_records KV_BENCH_RECORDS=100000"
    "bench_declaration KV_DECL_SIZES=100x5,1000x20 KV_DECL_ROUNDS=2"
    "bench_calc KV_CALC_SIZES=1000x20"
    "bench_anteile_blob KV_BLOB_SIZES=1000x20 KV_BLOB_ROUNDS=3"
    "bench_main_return KV_FORM_SIZES=1000x20"
    "bench_listen KV_LISTEN_SIZES=1000x20 KV_LISTEN_KOSTEN=20"
    "bench_vermoegensliste KV_WP_ZEILEN=5000 KV_WP_ERBEN=50"
    "bench_bewertungsform KV_BEWERTUNG_SIZES=200x10"
    "bench_user_paths KV_USER_SIZES=1000x20 KV_USER_ROUNDS=1 KV_USER_STARTS=3"
    "bench_pdf_seiten KV_PDF_GROESSE=1000x20 KV_PDF_RUNDEN=1"
    "bench_schulden KV_SCHULDEN_SIZES=500x5,2000x5 KV_SCHULDEN_ROUNDS=3"
    "bench_anlagen KV_ANLAGEN_SIZES=1000x4,5000x4 KV_ANLAGEN_ROUNDS=3"
    "bench_schenkung KV_SCHENKUNG_GROESSE=10000"
    "bench_schenkung_fenster KV_SCHENKUNG_GROESSE=10000"
    "bench_schenk_wertpapiere KV_WP_ZEILEN=5000"
    "bench_palvorn_aktivierung KV_AKTIVIERUNG_SCHENKUNGEN=1000"
    "bench_palvorn_druck KV_SCHENKUNG_GROESSE=10000"
    "bench_palvorn_mantelbogen KV_SCHENKUNG_GROESSEN=1000,10000"
)
for lauf in "${laeufe[@]}"; do
    read -r -a teile <<<"$lauf"
    bench=${teile[0]}
    einstellungen=("${teile[@]:1}")
    programm="$bau/bench/$bench"
    if [ ! -x "$programm" ]; then
        echo "$programm fehlt: erst bauen (cmake --build $bau --target $bench)" >&2
        exit 1
    fi
    ausgabe=$(mktemp)
    if ! env "${einstellungen[@]}" "$programm" >"$ausgabe" 2>&1; then
        cat "$ausgabe" >&2
        rm -f "$ausgabe"
        echo "$bench schlug fehl" >&2
        exit 1
    fi
    echo
    echo "### \`$bench\` (${einstellungen[*]}), load $(last) after it"
    echo
    echo '```text'
    # The figures only: Google Test's and Google Benchmark's frame lines (its note that its own
    # library was built for debugging, and its view of the machine, which names every core even
    # under taskset: the heading says what the run had) and Qt's notes left out.
    grep -v -E '^\[(==========|----------|       OK |  PASSED  | RUN      )\]|^Running main|^Note: Google Test|XDG_RUNTIME_DIR|propagateSizeHints|Library was built as DEBUG|^Run on \(|^CPU Caches:|^  L[1-3] |^Load Average:|^-+$|^\s*$' "$ausgabe" || true
    echo '```'
    rm -f "$ausgabe"
done
echo
echo "Load average at the end: $(last)."
