#!/usr/bin/env bash
# Checks that every C++ source of the checkout is formatted as .clang-format says (Debian's
# clang-format), naming each file that is not; --fix formats them in place instead.
#
# Usage: tools/check-format.sh [--fix]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (apt install clang-format)" >&2; exit 1; }
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
# One run over all of them; each difference is reported as "file:line:column: error: ...".
unformatted="$( (clang-format --dry-run --Werror "${sources[@]}" 2>&1 || true) | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)"
if [ -n "$unformatted" ]; then
  printf 'check-format: not formatted as .clang-format says: %s\n' $unformatted >&2
  echo "check-format: tools/check-format.sh --fix formats them" >&2
  exit 1
fi
