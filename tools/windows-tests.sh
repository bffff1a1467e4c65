#!/usr/bin/env bash
# Builds the core tests for Windows with mingw-w64 and runs them under Wine in a fresh prefix,
# with the game's registry keys imported into its 32-bit view the way the game's installer
# leaves them. Installs the cross compiler and Wine when missing (Debian packages). Needs no
# Qt: tools/windows-build.sh --test runs these tests too, beside the Windows program's own.
# Usage: tools/windows-tests.sh [build folder]   (default: build-test-win beside this folder)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-test-win}"
started=$SECONDS
step() { echo "== windows-tests: $* ($((SECONDS - started)) s)" >&2; }

step "packages"
"$here/tools/install-deps.sh" windows

step "build"
# Unoptimised: this run checks behaviour on Windows, and it compiles in two thirds of the time.
cmake -S "$here" --preset mingw -B "$build" >/dev/null
cmake --build "$build" -j 2 --target fairwaydex_core_tests

step "tests under Wine"
# core.all runs the tests in a fresh Wine prefix holding the game's keys (tests/wine/fresh_prefix.sh).
status=0
(cd "$build" && ctest --output-on-failure -R '^core\.all$') || status=$?
step "done, exit status $status"
exit "$status"
