#!/usr/bin/env bash
# check-versions.sh VERSION DATA_DIR: the project's version must be the one the Debian changelog,
# each metainfo's newest release and each manual page name, so that raising it in CMake without
# a changelog entry fails here rather than shipping a package whose history ends a version early.
set -uo pipefail
version=${1:?usage: check-versions.sh VERSION DATA_DIR}
data=${2:?usage: check-versions.sh VERSION DATA_DIR}
failures=0
checked=0

expect() {
  local what=$1 actual=$2
  checked=$((checked + 1))
  if [ "$actual" != "$version" ]; then
    echo "FAIL: $what names version '$actual', the project is $version"
    failures=$((failures + 1))
  fi
}

expect "$data/debian/changelog" "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$data/debian/changelog")"
for metainfo in "$data"/metainfo/*.metainfo.xml.in; do
  expect "$metainfo" "$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)"
done
for page in "$data"/man/*.1; do
  expect "$page" "$(sed -n '1s/^\.TH .*"counted-desktop \([^"]*\)".*/\1/p' "$page")"
done

echo "$((checked - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
