#!/bin/sh
# The profile report answers --help and refuses an unknown option and a data folder that is not there, as the game
# does, and makes no folder for any of them.
report=$1
here=$(mktemp -d) || exit 1
trap 'rm -rf "$here"' EXIT
mkdir "$here/work" && cd "$here/work" || exit 1
fail() {
  echo "$1"
  exit 1
}
"$report" --help >"$here/help" 2>&1 || fail "--help failed: $(cat "$here/help")"
grep -q DATA_FOLDER "$here/help" || fail "--help gave no usage: $(cat "$here/help")"
"$report" --bogus >/dev/null 2>&1 && fail "--bogus was taken for a data folder"
"$report" missing >/dev/null 2>&1 && fail "a missing data folder was taken"
[ -z "$(ls -A)" ] || fail "folders were made: $(ls -A)"
exit 0
