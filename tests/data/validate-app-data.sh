#!/usr/bin/env bash
# validate-app-data.sh SHARE_DIR: checks the desktop entries in SHARE_DIR/applications and the
# AppStream metainfo in SHARE_DIR/metainfo, as they lie in data/ or as installed in share/.
# Clean means no message at all: desktop-file-validate's hints count, and appstreamcli runs
# with --strict, so only its pedantic notes are let through. AppStream before 1.0 does not know the
# <developer> block that 1.0 asks for in place of <developer_name>: there, that one unknown tag is
# let through too.
set -uo pipefail
share=${1:?usage: validate-app-data.sh SHARE_DIR}
failures=0
checked=0

for entry in "$share"/applications/*.desktop; do
  [ -e "$entry" ] || continue
  checked=$((checked + 1))
  if ! output=$(desktop-file-validate "$entry" 2>&1) || [ -n "$output" ]; then
    echo "FAIL: desktop-file-validate $entry:"$'\n'"$output"
    failures=$((failures + 1))
  fi
done

appstream_before_1=no
[[ $(appstreamcli --version) =~ version:\ 0\. ]] && appstream_before_1=yes
# Whether every issue in appstreamcli's output is the older AppStream's unknown <developer>.
only_unknown_developer() {
  local issues
  issues=$(grep -E '^[EWI]: ' <<<"$1")
  [ -n "$issues" ] && ! grep -q -v -E '^I: [^ ]+: unknown-tag developer$' <<<"$issues"
}

for metainfo in "$share"/metainfo/*.metainfo.xml; do
  [ -e "$metainfo" ] || continue
  checked=$((checked + 1))
  output=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1)
  status=$?
  if [ "$status" -ne 0 ] && [ "$appstream_before_1" = yes ] && only_unknown_developer "$output"; then
    status=0
  fi
  if [ "$status" -ne 0 ]; then
    echo "FAIL: appstreamcli validate $metainfo:"$'\n'"$output"
    failures=$((failures + 1))
  fi
done

if [ "$checked" -eq 0 ]; then
  echo "FAIL: no desktop entry or metainfo under $share"
  exit 1
fi
echo "$((checked - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
