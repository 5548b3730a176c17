#!/usr/bin/env bash
# check-windows-resources.sh WINDRES PROGRAM.exe ICON.ico VERSION MAINFORM.cpp
# The program's resources as Explorer, the Start menu and the loader read them: the icon is the
# ICON file's images, as the first icon group; the version information names the project's
# version, the file's own name and the window's caption (read from the form's properties in
# MAINFORM.cpp, so that a renamed window cannot keep an old description); the manifest is
# well-formed, asks for no elevation and declares that the program scales itself to each
# monitor's density.
set -uo pipefail
windres=${1:?usage: check-windows-resources.sh WINDRES PROGRAM.exe ICON.ico VERSION MAINFORM.cpp}
exe=${2:?} ico=${3:?} version=${4:?} form=${5:?}
failures=0
checked=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
  checked=$((checked + 1))
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}

"$windres" -i "$exe" -O rc -o "$work/program.rc" || { echo "FAIL: $exe: no resources to read"; exit 1; }
# The sections of the decompiled script that hold resources of one type, headers and all; without
# the memory flags that a compiled script keeps and a program's resources do not.
of_type() {
  awk -v type="$1" '/^\/\* Type: /{keep = ($0 == "/* Type: " type)} keep' "$2" |
    sed '/^$/d; s/ \(MOVEABLE\|PURE\|DISCARDABLE\|PRELOAD\|IMPURE\|FIXED\)//g'
}

# --- Icon: the same images as a script holding nothing but the icon file -------------------
printf '1 ICON "%s"\n' "$ico" >"$work/icon.rc"
if ! "$windres" -i "$work/icon.rc" -o "$work/icon.res" ||
  ! "$windres" -i "$work/icon.res" -O rc -o "$work/icon-only.rc"; then
  echo "FAIL: could not compile $ico"
  exit 1
fi
for type in icon "group icon"; do
  if diff <(of_type "$type" "$work/icon-only.rc") <(of_type "$type" "$work/program.rc") >/dev/null; then
    check "resources of type '$type' are those of $(basename "$ico")" same same
  else
    check "resources of type '$type' are those of $(basename "$ico")" same different
  fi
done
check "the first icon group's id" 1 \
  "$(of_type "group icon" "$work/program.rc" | sed -n 's/^\([0-9A-Za-z_]*\) 14 .*/\1/p' | head -n 1)"

# --- Version information --------------------------------------------------------------------
info=$(of_type version "$work/program.rc")
value() { sed -n "s/^ *VALUE \"$1\", \"\(.*\)\"$/\1/p" <<<"$info"; }
numbers="$(tr . ' ' <<<"$version" | awk '{printf "%d, %d, %d, 0", $1, $2, $3}')"
check "FILEVERSION" "$numbers" "$(sed -n 's/^ *FILEVERSION //p' <<<"$info")"
check "PRODUCTVERSION" "$numbers" "$(sed -n 's/^ *PRODUCTVERSION //p' <<<"$info")"
check "FILETYPE is an application" 0x1 "$(sed -n 's/^ *FILETYPE //p' <<<"$info")"
check "FileVersion" "$version" "$(value FileVersion)"
check "ProductVersion" "$version" "$(value ProductVersion)"
check "OriginalFilename" "$(basename "$exe")" "$(value OriginalFilename)"
caption=$(sed -n 's/.*\.Properties = {\.Caption = "\([^"]*\)".*/\1/p' "$form" | head -n 1)
[ -n "$caption" ] || { echo "FAIL: no window caption found in $form"; exit 1; }
check "FileDescription is the window's caption" "$caption" "$(value FileDescription)"
for name in CompanyName ProductName LegalCopyright InternalName; do
  check "$name is given" yes "$([ -n "$(value "$name")" ] && echo yes || echo no)"
done
check "the strings are in the US English, Unicode block" 1 "$(grep -c 'BLOCK "040904B0"' <<<"$info")"

# --- Manifest: id 1 of type 24, as the loader looks for it ----------------------------------
of_type 24 "$work/program.rc" | awk '/^1 24 /{inside = 1; next} inside && /^END/{exit} inside' |
  sed -n 's/^ *"\(.*\)"$/\1/p' | sed 's/""/"/g; s/\\n$//' >"$work/manifest.xml"
python3 - "$work/manifest.xml" >"$work/manifest.txt" 2>&1 <<'PY'
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
level = root.find(".//{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")
print(level.get("level") if level is not None else "none")
settings = "{urn:schemas-microsoft-com:asm.v3}windowsSettings/"
for name in ("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness",
             "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware"):
    value = root.find(".//" + settings + name)
    print(value.text.strip() if value is not None and value.text else "none")
PY
check "the manifest parses and asks for the invoker's rights" asInvoker "$(sed -n 1p "$work/manifest.txt")"
# Windows 10 reads the first, older systems the second: per monitor where they have it.
check "the manifest declares per-monitor density awareness, version 2 first" \
  "PerMonitorV2, PerMonitor|true/pm" "$(sed -n 2p "$work/manifest.txt")|$(sed -n 3p "$work/manifest.txt")"

echo "$((checked - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
