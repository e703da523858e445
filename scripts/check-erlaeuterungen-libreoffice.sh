#!/usr/bin/env bash
# Opens the explanations documents (.odt, .docx, .ods, .xlsx, written from the templates the
# program ships) and the calculation job's word-processor document (.odt, .docx) with
# LibreOffice: each is converted to text and must hold the header, the sheet and (the
# explanations) the hints, whole, and the Word documents with each bookmark id once. Not part of
# ctest, since LibreOffice is large and the set-up does not install it; scripts/test.sh runs it where
# `soffice` is installed (Debian: libreoffice-writer-nogui, libreoffice-calc-nogui).
# Usage: scripts/check-erlaeuterungen-libreoffice.sh   (after a build in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v soffice >/dev/null; then
    echo "soffice fehlt (Debian-Pakete libreoffice-writer-nogui und libreoffice-calc-nogui)." >&2
    exit 2
fi
cmake --build build -j2 --target test_erlaeuterungen
./build/tests/App/Steuern/shared/test_erlaeuterungen --gtest_also_run_disabled_tests --gtest_filter='ErlaeuterungenLibreOffice.*'
