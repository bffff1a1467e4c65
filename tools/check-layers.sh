#!/usr/bin/env bash
# Checks the layer order of src/: every `#include "..."` names its folder, points down the order
# below (or into its own folder), and a core file (outside every ui/ folder) includes no window
# header. Prints each include that breaks a rule as file:line and exits 1; prints nothing and
# exits 0 when all hold.
#
# Usage: tools/check-layers.sh [SRC]   (SRC defaults to the checkout's src/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$here/src}"
shown="${1:-src}"  # how the files are named in what it prints

# From the bottom up: a folder may include its own files and those of the folders before it.
# The window kit and every ui/ folder are windows: only windows and main.cpp include them.
layers=(text platform widgets session usersettings appearance startup inventory comparison filetime
        courses exchange lacks prefixes mainwindow program)
window_folders='^(widgets/|[^/]+/ui/)'

cd "$src"
find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort |
  xargs grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null |
  awk -v shown="${shown%/}" -v layer_list="${layers[*]}" -v window_folders="$window_folders" '
    BEGIN {
      count = split(layer_list, names, " ")
      for (i = 1; i <= count; i++) rank[names[i]] = i
      rank["main.cpp"] = count + 1
      failed = 0
    }
    function folder_of(path) { return (index(path, "/") ? substr(path, 1, index(path, "/") - 1) : path) }
    function complain(message) { printf "%s/%s:%s: %s\n", shown, file, line, message; failed = 1 }
    {
      # file:line:text, where the text holds the include
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      included = rest; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)

      if (index(included, "/") == 0) { complain("\"" included "\" names no folder (write it from src/)"); next }
      from = folder_of(file); to = folder_of(included)
      if (!(from in rank)) { complain("the folder " from "/ is not in the layer order of tools/check-layers.sh"); next }
      if (!(to in rank)) { complain("\"" included "\" is in no folder of the layer order"); next }
      if (rank[to] > rank[from])
        complain("\"" included "\" is above " from "/ in the layer order (" to " comes after " from ")")
      else if (file !~ window_folders && file != "main.cpp" && included ~ window_folders)
        complain("core file includes the window header \"" included "\" (windows stand on the core, not under it)")
    }
    END { exit failed }'
