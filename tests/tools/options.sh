#!/bin/sh
# A tool answers --help with its usage and refuses an unknown option as the game does, and for neither does it write
# into the working folder, serve or run. Then what each takes besides still works.
#
#   options.sh TOOL GAME
tool=$1
game=$2
name=$(basename "$tool")
here=$(mktemp -d) || exit 1
trap 'rm -rf "$here"' EXIT
mkdir "$here/work" && cd "$here/work" || exit 1
fail() {
  echo "$name: $1"
  exit 1
}
# Long enough for a tool to answer, far too short for a bench or a table of runs; a server never stops by itself.
run() { timeout -k 5 20 "$@"; }
nothing_written() { [ -z "$(ls -A)" ] || fail "$1 wrote into the working folder: $(ls -A)"; }

# The word that its usage must name, and the arguments that it would otherwise run with.
mkdir "$here/data" || exit 1
case $name in
profile_report) word=DATA_FOLDER arguments=$here/data ;;
practice_server) word=CONFIG_FILE_TO_WRITE arguments=online.json ;;
bench) word=--sceneries arguments= ;;
balance) word=--missions arguments= ;;
*) fail "no case for this tool" ;;
esac

run "$tool" --help >"$here/help" 2>&1 || fail "--help failed ($?): $(cat "$here/help")"
grep -q "^Usage: $name" "$here/help" && grep -q -- "$word" "$here/help" || fail "--help gave no usage: $(cat "$here/help")"
nothing_written --help

run "$tool" --bogus >/dev/null 2>&1 && fail "--bogus was taken"
nothing_written --bogus
# Beside arguments that would do, the unknown option is all that is wrong.
"$game" --bogus >/dev/null 2>"$here/game"
expected=$?
# shellcheck disable=SC2086 # the arguments are words
run "$tool" --bogus $arguments >"$here/out" 2>"$here/err"
got=$?
[ "$got" = "$expected" ] || fail "--bogus gave exit $got, where the game gives $expected: $(cat "$here/out" "$here/err")"
cmp -s "$here/err" "$here/game" || fail "--bogus was refused with \"$(cat "$here/err")\", not \"$(cat "$here/game")\""
[ -s "$here/out" ] && fail "--bogus went on: $(cat "$here/out")"
nothing_written "--bogus $arguments"

case $name in
profile_report)
  "$tool" missing >/dev/null 2>&1 && fail "a missing data folder was taken"
  nothing_written "a missing data folder"
  ;;
practice_server)
  run "$tool" >/dev/null 2>&1 && fail "it served with no config file to write"
  nothing_written "no config file"
  "$tool" online.json >"$here/out" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    grep -q "^Serving on" "$here/out" && break
    sleep 0.1
  done
  kill "$server"
  grep -q "^Serving on .* --config online.json" "$here/out" || fail "it did not serve: $(cat "$here/out")"
  grep -q '"gameServer"' online.json || fail "the config file was not written: $(cat online.json)"
  ;;
balance)
  run "$tool" --seeds 0 >/dev/null 2>&1 && fail "--seeds 0 was taken"
  # No level holds the text, so only the table's head is printed, once every option has been read.
  run "$tool" --seeds 2 --jobs 1 --tries 1 --starting-gear --only no-such-level >"$here/out" 2>&1 ||
    fail "its options were refused: $(cat "$here/out")"
  grep -q "^level .* lost to$" "$here/out" || fail "no table was printed: $(cat "$here/out")"
  ;;
esac
exit 0
