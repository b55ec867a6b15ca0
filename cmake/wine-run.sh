#!/usr/bin/env bash
# Runs Windows programs of the cross build under Wine, in a private prefix that lives in the
# build folder and is created once (the first time takes 10-20 s and about 700 MB).
#
#   wine-run.sh ROOT --start              create the prefix if needed, start a persistent wineserver
#   wine-run.sh ROOT --stop               stop that wineserver
#   wine-run.sh ROOT PROGRAM [ARGUMENT...] run PROGRAM and exit with its exit code
#
# ROOT holds the prefix, a scratch HOME for Wine and the log of the prefix's creation.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: wine-run.sh ROOT --start|--stop|PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
root=$1
shift
mkdir -p "$root/home"
root=$(cd "$root" && pwd)

# Wine keeps its own state under HOME and links the prefix's user folders to it; a scratch
# HOME keeps the real one out of reach of the tests.
export HOME=$root/home
export WINEPREFIX=$root/prefix
# Under the C locale Wine drops the high bit of every byte of the arguments.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_DESKTOP_DIR \
      XDG_DOCUMENTS_DIR XDG_PICTURES_DIR LANGUAGE WINEARCH WINESERVER || true

wine=$(command -v wine64 || command -v wine || true)
if [ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ]; then
  wine=/usr/lib/wine/wine64
fi
wineserver=$(command -v wineserver || true)
if [ -z "$wineserver" ] && [ -x /usr/lib/wine/wineserver64 ]; then
  wineserver=/usr/lib/wine/wineserver64
fi
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
  echo "wine-run.sh: Wine is not installed (Debian packages wine and wine64)" >&2
  exit 2
fi

ensure_prefix() {
  [ -e "$WINEPREFIX/.ready" ] && return 0
  exec 9>"$root/.lock"
  flock 9
  if [ ! -e "$WINEPREFIX/.ready" ]; then
    # Nothing of Wine may keep the caller's output open: a server started from a pipe keeps
    # it open until it exits. Now and then the very first start of Wine on a machine fails to
    # load its own kernel32.dll and leaves a half-made prefix; a second try from scratch works.
    : >"$root/prefix.log"
    made=0
    for attempt in 1 2; do
      rm -rf "$WINEPREFIX"
      echo "wine-run.sh: creating the prefix, attempt $attempt" >>"$root/prefix.log"
      if "$wine" wineboot --init </dev/null >>"$root/prefix.log" 2>&1 \
          && "$wineserver" -w </dev/null >>"$root/prefix.log" 2>&1 \
          && [ -e "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
        made=1
        break
      fi
      "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    done
    if [ "$made" != 1 ]; then
      echo "wine-run.sh: creating the prefix failed, see $root/prefix.log" >&2
      exit 2
    fi
    # The user's Desktop, Documents, Pictures ... are links to HOME. Deleting such a folder
    # through Wine follows the link and can delete HOME itself, so they become real folders.
    while IFS= read -r -d '' link; do
      rm -f "$link"
      mkdir -p "$link"
    done < <(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l -print0)
    touch "$WINEPREFIX/.ready"
  fi
  flock -u 9
}

case "$1" in
  --start)
    ensure_prefix
    # A persistent server started here, detached from every pipe, serves all the tests; one
    # that Wine starts by itself would inherit the test's output and keep CTest waiting.
    # Starting it fails when a server for this prefix runs already, which serves as well.
    "$wineserver" -p </dev/null >/dev/null 2>&1 || true
    # The first program also starts Wine's own services, which then live as long as the
    # server: they must not inherit a test's output either.
    if ! "$wine" cmd.exe /c exit 0 </dev/null >/dev/null 2>&1; then
      echo "wine-run.sh: Wine cannot run programs in $WINEPREFIX" >&2
      exit 1
    fi
    ;;
  --stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    ensure_prefix
    exec "$wine" "$@"
    ;;
esac
