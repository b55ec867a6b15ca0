#!/usr/bin/env bash
# Builds the installer of a later version for the upgrade test: the same deployment folder,
# copied, with qt.conf marked by the version (to see that an upgrade replaces files) and one
# file more (to see that it adds them), packed by packaging/windows/make-msi.sh under VERSION.
#
#   make-upgrade-msi.sh DEPLOY_DIR VERSION ICON OUTPUT.msi
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: make-upgrade-msi.sh DEPLOY_DIR VERSION ICON OUTPUT.msi" >&2
  exit 2
fi
deploy=$1 version=$2 icon=$3 output=$4
here=$(cd "$(dirname "$0")" && pwd)
copy=$(dirname "$output")/deploy/SupportCourier
rm -rf "$copy"
mkdir -p "$(dirname "$copy")"
cp -a "$deploy" "$copy"
printf '; package %s\n' "$version" >>"$copy/qt.conf"
printf 'SupportCourier %s\n' "$version" >"$copy/upgrade-$version.txt"
"$here/../../../packaging/windows/make-msi.sh" "$copy" "$version" "$icon" "$output"
