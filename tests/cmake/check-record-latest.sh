#!/usr/bin/env bash
# bench/record-latest prints a benchmark's output and keeps it as that script's section of the
# latest figures: it replaces only its own section, keeps the others and their order, is not
# misled by headings or fences inside an output, and writes nothing when told not to.
#   check-record-latest.sh RECORD_LATEST
set -uo pipefail
record=${1:?usage: check-record-latest.sh RECORD_LATEST}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# section FILE NAME: the body of section "## NAME", heading excluded.
section() {
  awk -v h="## $2" '$0 == h {on = 1; next} on && /^## / && !fenced {exit}
                    on && /^```/ {fenced = !fenced} on' "$1"
}

# headings FILE: the section headings, those inside a fenced output left out.
headings() { awk '/^```/ {fenced = !fenced} /^## / && !fenced' "$1"; }

latest=$tmp/latest.md
cat >"$latest" <<'EOF'
# Latest

Kept as it is.

## bench/a.sh

Measured long ago.

```
## not a heading, part of a's old output
old a
```

## bench/b.sh

Measured once.

```
b figures
```
EOF
b_before=$(section "$latest" bench/b.sh)

# Replacing a section in the middle keeps the preamble, the other section and the order.
printf 'new a 1.00\n## a line of the output\n' >"$tmp/a-out"
printed=$(COUNTED_BENCH_LATEST=$latest "$record" bench/a.sh "$tmp/a-out" --runs 3 2>/dev/null) ||
  fail "record-latest failed"
[ "$printed" = "$(cat "$tmp/a-out")" ] || fail "the output is not printed as it is: $printed"
grep -q '^Kept as it is.$' "$latest" || fail "the preamble is lost"
a=$(section "$latest" bench/a.sh)
grep -q '^new a 1.00$' <<<"$a" || fail "a's section does not hold the new output: $a"
grep -q 'old a' "$latest" && fail "a's old output is still there"
grep -q 'bench/a.sh --runs 3' <<<"$a" || fail "a's section does not name its command: $a"
grep -q '^Measured [0-9-]* [0-9:]* UTC on commit ' <<<"$a" || fail "a's section does not say when: $a"
[ "$(section "$latest" bench/b.sh)" = "$b_before" ] || fail "b's section changed: $(section "$latest" bench/b.sh)"
[ "$(headings "$latest")" = $'## bench/a.sh\n## bench/b.sh' ] || fail "not a's and b's sections in order: $(headings "$latest")"

# A new script's section comes last; an output holding a fence is fenced by a longer one.
cat >"$tmp/c-out" <<'EOF'
c
```
inside
```
EOF
COUNTED_BENCH_LATEST=$latest "$record" bench/c.sh "$tmp/c-out" >/dev/null 2>&1 || fail "record-latest failed on c"
[ "$(headings "$latest" | tail -n 1)" = "## bench/c.sh" ] || fail "c's section is not last"
grep -q '^````$' "$latest" || fail "c's output is not fenced by four backticks"
# Recording c again finds its section despite the fences in it.
COUNTED_BENCH_LATEST=$latest "$record" bench/c.sh "$tmp/c-out" >/dev/null 2>&1 || fail "record-latest failed on c again"
[ "$(headings "$latest")" = $'## bench/a.sh\n## bench/b.sh\n## bench/c.sh' ] || fail "not a's, b's and c's sections: $(headings "$latest")"
[ "$(section "$latest" bench/b.sh)" = "$b_before" ] || fail "b's section changed after c"

# No file yet: made with the preamble. Told to write nothing: nothing changes, the output shows.
COUNTED_BENCH_LATEST=$tmp/fresh.md "$record" bench/a.sh "$tmp/a-out" >/dev/null 2>&1 || fail "record-latest failed on a new file"
grep -q '^# Latest benchmark figures$' "$tmp/fresh.md" || fail "a new file lacks the preamble"
grep -q '^new a 1.00$' "$tmp/fresh.md" || fail "a new file lacks the output"
cp "$latest" "$tmp/kept.md"
printed=$(COUNTED_BENCH_LATEST='' "$record" bench/a.sh "$tmp/c-out" 2>/dev/null) || fail "record-latest failed, told to write nothing"
[ "$printed" = "$(cat "$tmp/c-out")" ] || fail "told to write nothing, the output is not printed"
cmp -s "$latest" "$tmp/kept.md" || fail "told to write nothing, the file changed"

[ "$failed" = 0 ] && echo "record-latest: sections replaced, kept and added as they should be"
exit "$failed"
