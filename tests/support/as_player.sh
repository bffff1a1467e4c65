#!/usr/bin/env bash
# Runs a command as a player would: without the powers that let root pass over file permissions
# (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), taken out of the bounding set so that
# nothing the command starts gets them back. Files stay owned by whoever made them, and root is
# held to their owner bits like anyone. Every other power stays: the tests' small disks need the
# right to mount. Without those powers to begin with (an ordinary user), the command just runs.
#   as_player.sh COMMAND [ARG...]
# A test script that runs itself this way sources it first:
#   . "$here/../support/as_player.sh"
# and is started again under capsh (libcap2-bin) when it holds any of them.

# Bits 1, 2 and 3 of the sets in /proc/<pid>/status. A root process's next program gets every
# power of its bounding set, so for root that set counts as well.
fwx_holds_file_override() {
  local permitted bounding held
  permitted="$(sed -n 's/^CapPrm:[[:space:]]*//p' "/proc/$$/status")"
  bounding="$(sed -n 's/^CapBnd:[[:space:]]*//p' "/proc/$$/status")"
  held=$((16#${permitted:-0}))
  [ "$(id -u)" -ne 0 ] || held=$((held | 16#${bounding:-0}))
  [ $((held & 0xe)) -ne 0 ]
}

# Starts "$@" again under capsh without the overrides; the second start checks that they are gone.
fwx_again_as_player() {
  if [ -n "${FWX_FILE_OVERRIDE_DROPPED:-}" ]; then
    echo "as_player: the file permission override is still held after capsh dropped it" >&2
    exit 2
  fi
  if ! command -v capsh >/dev/null; then
    echo "as_player: capsh is missing (Debian's libcap2-bin: tools/install-deps.sh test)" >&2
    exit 2
  fi
  FWX_FILE_OVERRIDE_DROPPED=1 exec capsh --drop=cap_dac_override,cap_dac_read_search,cap_fowner -- "$@"
}

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
  # Sourced by a script: that script again, as a player.
  if fwx_holds_file_override; then fwx_again_as_player "$0" "$@"; fi
else
  set -euo pipefail
  [ $# -gt 0 ] || { echo "usage: as_player.sh COMMAND [ARG...]" >&2; exit 2; }
  if fwx_holds_file_override; then fwx_again_as_player "$0" "$@"; fi
  exec "$@"
fi
