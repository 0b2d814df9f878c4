#!/usr/bin/env bash
# Installs whatever Debian package of scripts/packages.txt (or of the list given) is missing;
# does nothing otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/packages.txt}
mapfile -t wanted < <(grep -v '^\s*#' "$list" | grep -v '^\s*$')
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# the tests read and write numbers with a comma and with a two-byte separator (U+066B) as well
for name in de_DE ps_AF; do
  locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$" || $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
