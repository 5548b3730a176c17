#!/usr/bin/env bash
# The Windows installer, as a user's silent install would run it, in a throw-away Wine prefix:
#   installed-windows.sh BASE_PREFIX INSTALLER.exe ZIP PROGRAM...
# BASE_PREFIX is copied (cmake/wine-run makes it first if need be) and the copy is gone
# afterwards. Checks that the silent install (/S) puts exactly the zip's files and the uninstaller
# in "C:\Program Files\Counted Desktop", a Start-menu entry for each PROGRAM (named by its window's
# caption, which is the file description in its version resource) and one for the uninstaller,
# and registers itself for "Apps & features"; that each entry's target starts its program,
# whose window appears with that caption and ends with code 0 on a close request; that installing
# again over it gives the same; and that the silent uninstall then takes away every file, folder,
# entry and registry key the installs made.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

[ $# -ge 4 ] || { echo "usage: installed-windows.sh BASE_PREFIX INSTALLER.exe ZIP PROGRAM..." >&2; exit 2; }
base=$(realpath -m "$1") installer=$(realpath "$2") zip=$(realpath "$3")
shift 3
e2e_begin installed-windows

wine=/usr/lib/wine/wine64
"$here/../../cmake/wine-run" "$base" --prepare || die "could not make the Wine prefix $base"
export WINEPREFIX=$E2E_TMP/prefix WINEDEBUG=-all
# No .NET and no browser engine (the prefix would ask to download them), and no menu entries
# on this machine's own desktop for the Start-menu links.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cp -a "$base" "$WINEPREFIX" || die "could not copy the Wine prefix"
# Without a window manager Wine places its windows itself, and closes them without waiting for one.
printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n' >>"$WINEPREFIX/user.reg"
# Any Wine process left over, the uninstaller's copy of itself for one, ends with the test.
# shellcheck disable=SC2317  # run by the EXIT trap
_windows_cleanup() {
  local status=$?
  /usr/lib/wine/wineserver -k 2>/dev/null
  (exit "$status")
  _e2e_cleanup
}
trap _windows_cleanup EXIT

drive_c=$WINEPREFIX/drive_c
install_dir=$drive_c/Program\ Files/Counted\ Desktop
menu_dir=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Counted\ Desktop
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Counted Desktop'
vendor_key='HKLM\Software\The Counted Desktop developers'

tree() { (cd "$drive_c" && find . | LC_ALL=C sort); }
files_in() { (cd "$1" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort); }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1 && echo present || echo absent; }
# The version resource's file description, as the installed file has it.
description_of() {
  x86_64-w64-mingw32-windres -i "$1" -O rc 2>/dev/null | sed -n 's/^ *VALUE "FileDescription", "\(.*\)"$/\1/p'
}
# A shell link keeps its target's local path as a plain string.
link_target() { strings -a "$1" | grep -m 1 -E '^[A-Z]:\\.*\.exe$'; }
unix_path() { printf '%s/%s' "$drive_c" "$(sed 's/^C:\\//; s/\\/\//g' <<<"$1")"; }

unzip -q "$zip" -d "$E2E_TMP/zip" || die "could not unpack $zip"
zip_root=$(find "$E2E_TMP/zip" -mindepth 1 -maxdepth 1 -type d)
start_xvfb
tree >"$E2E_TMP/tree-before"

# --- Silent install -------------------------------------------------------------------------
"$wine" "$installer" /S </dev/null >"$E2E_TMP/installer.log" 2>&1
check "the installer's exit code" 0 "$?"
installed_files=$( (files_in "$zip_root"; echo Uninstall.exe) | LC_ALL=C sort)
check "installed: the zip's files and the uninstaller" "$installed_files" "$(files_in "$install_dir")"
for file in $(files_in "$zip_root"); do
  cmp -s "$zip_root/$file" "$install_dir/$file"
  check "installed $file is the zip's" 0 "$?"
done
expected_links=$(
  for program in "$@"; do echo "$(description_of "$install_dir/$program.exe").lnk"; done
  echo Uninstall.lnk
)
expected_links=$(LC_ALL=C sort <<<"$expected_links")
check "Start-menu entries" "$expected_links" "$(files_in "$menu_dir")"
check "registered for removal (Apps & features)" present "$(has_key "$uninstall_key")"
registered=$("$wine" reg query "$uninstall_key" /v UninstallString 2>/dev/null | sed -n 's/.*REG_SZ *//p')
check "the registered uninstaller" '"C:\Program Files\Counted Desktop\Uninstall.exe"' "${registered%$'\r'}"

# --- Each program from its Start-menu entry --------------------------------------------------
for program in "$@"; do
  caption=$(description_of "$install_dir/$program.exe")
  [ -n "$caption" ] || { check "$program.exe has a file description" yes no; continue; }
  link=$menu_dir/$caption.lnk
  target=$(link_target "$link")
  check "'$caption' entry's target" "C:\\Program Files\\Counted Desktop\\$program.exe" "$target"
  [ -f "$(unix_path "$target")" ] || continue
  start_program "$wine" "$caption" "$target"
  screenshot "installed-windows-$program" >/dev/null
  close_window
  wait_exit
  check "$program: exit code after the close request" 0 "$EXIT_CODE"
done

# --- Installed again over itself, as an update would be -------------------------------------
# The installer first runs the installed uninstaller in place and waits for it.
"$wine" "$installer" /S </dev/null >>"$E2E_TMP/installer.log" 2>&1
check "installed again: the installer's exit code" 0 "$?"
check "installed again: the same files" "$installed_files" "$(files_in "$install_dir")"
check "installed again: the same Start-menu entries" "$expected_links" "$(files_in "$menu_dir")"

# --- Silent uninstall -----------------------------------------------------------------------
# The uninstaller runs a copy of itself from the temporary folder and returns at once: the
# server's end is the copy's.
"$wine" "C:\\Program Files\\Counted Desktop\\Uninstall.exe" /S </dev/null >"$E2E_TMP/uninstaller.log" 2>&1
check "the uninstaller's exit code" 0 "$?"
timeout 60 /usr/lib/wine/wineserver -w || die "the uninstaller did not end within 60 s"
check "the installation folder is gone" absent "$([ -e "$install_dir" ] && echo present || echo absent)"
check "the Start-menu folder is gone" absent "$([ -e "$menu_dir" ] && echo present || echo absent)"
check "the uninstall registration is gone" absent "$(has_key "$uninstall_key")"
check "the vendor's registry key is gone" absent "$(has_key "$vendor_key")"
# What the copy ran from, an empty ~nsu*.tmp folder, Windows leaves behind as well: in the user's
# temporary folder, which Wine 8 keeps in the profile itself and Wine 10 where Windows does.
tree | grep -v -E '^\./users/[^/]+/(AppData/Local/)?Temp/~nsu[^/]*\.tmp$' >"$E2E_TMP/tree-after"
if diff "$E2E_TMP/tree-before" "$E2E_TMP/tree-after" >"$E2E_TMP/tree.diff"; then
  check "drive C: holds what it held before the install" same same
else
  check "drive C: holds what it held before the install (diff in the log)" same different
  sed 's/^/    /' "$E2E_TMP/tree.diff" >&2
fi
e2e_end
