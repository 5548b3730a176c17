#!/usr/bin/env bash
# validate-app-data.sh SHARE_DIR: checks the desktop entries in SHARE_DIR/applications and the
# AppStream metainfo in SHARE_DIR/metainfo, as they lie in data/ or as installed in share/.
# Clean means no message at all: desktop-file-validate's hints count, and appstreamcli runs
# with --strict, so only its pedantic notes are let through.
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

for metainfo in "$share"/metainfo/*.metainfo.xml; do
  [ -e "$metainfo" ] || continue
  checked=$((checked + 1))
  if ! output=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1); then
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
