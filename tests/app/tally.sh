# The end-to-end scripts' tally: `ok` counts a passed check, `fail` ends the
# script with the closing line that CTest's log is read for.
passed=0
fail() { echo "FAIL: $*" >&2; echo "$passed passed, 1 failed"; exit 1; }
ok() { echo "ok: $*"; passed=$((passed + 1)); }
