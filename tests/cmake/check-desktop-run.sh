#!/usr/bin/env bash
# scripts/desktop-run puts the build's desktop entry (started from the build) and icons in the
# user's data folder for as long as the program runs, takes them away after, leaves a file of the
# same name the user had there as it was, and passes the program's exit code on.
#   check-desktop-run.sh DESKTOP_RUN DATA_DIR
set -uo pipefail
run=${1:?usage: check-desktop-run.sh DESKTOP_RUN DATA_DIR}
data=${2:?usage: check-desktop-run.sh DESKTOP_RUN DATA_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
check() { [ "$2" == "$3" ] || fail "$1: expected '$2', got '$3'"; }

id=io.github.counted_desktop.Tavrel
home=$tmp/home
# A build tree as the presets lay it out: the program, and the entries configured beside it.
bin=$tmp/build/default/Tavrel/Tavrel
mkdir -p "$(dirname "$bin")" "$tmp/build/default/share/applications"
cp "$data/applications/$id.desktop" "$tmp/build/default/share/applications/"
# The program tells what the desktop can see while it runs, and ends with code 3.
cat >"$bin" <<PROGRAM
#!/usr/bin/env bash
sed -n 's/^Exec=//p' "$home/applications/$id.desktop" >"$tmp/exec"
ls "$home/icons/hicolor" >"$tmp/icons"
exit 3
PROGRAM
chmod +x "$bin"

XDG_DATA_HOME=$home bash "$run" "$bin"
check "the program's exit code" 3 "$?"
check "while it runs the entry starts the build's program" "$bin" "$(cat "$tmp/exec")"
check "while it runs the icons are in every size and scalable" \
  "$(cd "$data/icons" && printf '%s\n' [0-9]*x[0-9]* scalable | sort | tr '\n' ' ')" \
  "$(sort "$tmp/icons" | tr '\n' ' ')"
check "afterwards nothing of it is left" "" "$(find "$home" -type f)"

# The user's own entry of that name stays as it was; the icons come and go all the same.
mkdir -p "$home/applications"
echo "the user's own" >"$home/applications/$id.desktop"
XDG_DATA_HOME=$home bash "$run" "$bin"
check "the user's own entry is left as it was" "the user's own" "$(cat "$home/applications/$id.desktop")"
check "and only it is left" "$home/applications/$id.desktop" "$(find "$home" -type f)"

# Without an entry in the build the program still runs.
rm "$tmp/build/default/share/applications/$id.desktop"
XDG_DATA_HOME=$home bash "$run" "$bin" 2>"$tmp/said"
check "without an entry, the program's exit code" 3 "$?"
check "and it is told" yes "$(grep -q 'no desktop entry' "$tmp/said" && echo yes)"
exit "$failed"
