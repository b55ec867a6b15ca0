#!/usr/bin/env bash
# Builds the Windows installer from the deployment folder with wixl (Debian's msitools).
#
#   make-msi.sh DEPLOY_DIR VERSION ICON OUTPUT.msi
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: make-msi.sh DEPLOY_DIR VERSION ICON OUTPUT.msi" >&2
  exit 2
fi
deploy=$(cd "$1" && pwd) version=$2 icon=$3 output=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(dirname "$output")/msi-work
mkdir -p "$work"

# One component per file, under the application folder; the paths relative to the folder
# keep its sub-folders (platforms, styles, ...).
(cd "$deploy" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) \
  | wixl-heat -p "" --directory-ref APPLICATIONFOLDER --component-group ProgramFiles \
              --var var.SourceDir --win64 >"$work/files.wxs"

# wixl takes the files' paths relative to the folder it runs in.
cp "$icon" "$work/supportcourier.ico"
ln -sfn "$deploy" "$work/SupportCourier"
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")
(cd "$work" && wixl --arch x64 -D Version="$version" -D SourceDir=SupportCourier \
   -D IconFile=supportcourier.ico -D Win64=yes -o "$output" "$here/supportcourier.wxs" files.wxs)
echo "make-msi.sh: $output ($(du -h "$output" | cut -f1))"
