#!/usr/bin/env bash
# Puts the Windows program and everything it loads into one folder that runs as it is, on
# Windows or under Wine: the program, the Qt DLLs and plug-ins, the compiler's runtime DLLs, the
# toolkit's catalogues for the languages the program asks for, and a qt.conf that points Qt at
# that folder. The DLLs are found by following the import tables from the program and the
# plug-ins, so a DLL that nothing imports stays out.
#
#   deploy.sh PROGRAM QT_PREFIX OUTPUT_DIR OBJDUMP CXX LCONVERT HOST_TRANSLATIONS
set -euo pipefail

if [ $# -ne 7 ]; then
  echo "usage: deploy.sh PROGRAM QT_PREFIX OUTPUT_DIR OBJDUMP CXX LCONVERT HOST_TRANSLATIONS" >&2
  exit 2
fi
program=$1 qt=$2 out=$3 objdump=$4 cxx=$5 lconvert=$6 host_translations=$7

# Plug-ins loaded at run time, which no import table names: the platform, the native style,
# the TLS back end and the image formats that a dropped screenshot may have.
plugins=(
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  tls/qschannelbackend.dll
  imageformats/qgif.dll
  imageformats/qico.dll
  imageformats/qjpeg.dll
)
# The toolkit catalogues of the program's language table (shell/zptranslation.cpp).
languages=(de en es fr it ja ko pt_BR ru zh_CN zh_TW)

# A file the compiler does not know comes back as its bare name, hence the check for "/".
runtime_dirs=("$qt/bin")
for file in "$("$cxx" -print-libgcc-file-name)" "$("$cxx" -print-file-name=libwinpthread-1.dll)"; do
  case "$file" in
    /*) runtime_dirs+=("$(dirname "$file")") ;;
  esac
done

rm -rf "$out"
mkdir -p "$out"
cp "$program" "$out/"
queue=("$out/$(basename "$program")")
for plugin in "${plugins[@]}"; do
  if [ ! -f "$qt/plugins/$plugin" ]; then
    echo "deploy.sh: $qt/plugins/$plugin is missing" >&2
    exit 1
  fi
  mkdir -p "$out/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$out/$plugin"
  queue+=("$out/$plugin")
done

# Every DLL in the import tables that one of the search folders holds is copied and its own
# imports followed; the others are system DLLs of Windows.
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while IFS= read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    for dir in "${runtime_dirs[@]}"; do
      found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null)
      if [ -n "$found" ]; then
        cp "$found" "$out/"
        queue+=("$out/$(basename "$found")")
        break
      fi
    done
  done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p' | tr -d '\r')
done

# Only Qt Base's texts: the program uses no other module, and a catalogue with dependencies
# on catalogues that are not there does not load.
mkdir -p "$out/translations"
for language in "${languages[@]}"; do
  source=$host_translations/qtbase_$language.qm
  if [ -f "$source" ]; then
    "$lconvert" -o "$out/translations/qt_$language.qm" "$source"
  fi
done

cat >"$out/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = .
Translations = translations
CONF

# The compiler's runtime and Qt keep their symbols; a person's copy needs none of them
# (libstdc++ alone shrinks from about 23 MB to 2 MB).
strip=${objdump%objdump}strip
find "$out" -type f \( -name '*.dll' -o -name '*.exe' \) -exec "$strip" --strip-unneeded {} +

echo "deploy.sh: $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"
