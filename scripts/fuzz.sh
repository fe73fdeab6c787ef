#!/usr/bin/env bash
# Fuzzes with libFuzzer (clang, AddressSanitizer + UndefinedBehaviorSanitizer)
# for a bounded time each, one target per core at a time:
#   session  the session-file reader
#   tables   the two-phase table-file reader
#   routes   every solving route (refuse, or give moves that solve the cube)
#   notation the standard-notation reader
#   letters  the letter (URFDLB) facelet reader
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (default 60 seconds, every target)
# Each target starts from its seeds in tests/fuzz/corpus/<name>/ (one or more
# inputs that reach each of its modes) and what earlier runs kept in
# build-fuzz/corpus-<name>/.
# A failing session input is copied to tests/fixtures/session_regressions/,
# which the document tests read on every run; commit it with the fix. Other
# failing inputs stay in build-fuzz/artifacts/; replay one with the target's
# plain build (build/tests/<target>_fuzz FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(session tables routes notation letters)
jobs=${ROVAN_JOBS:-$(nproc)}
out=build-fuzz
mkdir -p "$out/artifacts"

programs=()
for target in "${targets[@]}"; do
  case "$target" in
    session) programs+=(session_fuzz tool_session_seeds) ;;
    tables) programs+=(tablefile_fuzz) ;;
    routes) programs+=(routes_fuzz) ;;
    notation) programs+=(notation_fuzz) ;;
    letters) programs+=(letters_fuzz) ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
  esac
done
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DROVAN_SANITIZE=address,undefined,fuzzer-no-link -DROVAN_FUZZ=ON \
  -DROVAN_BUILD_GUI=OFF -DROVAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$jobs" --target "${programs[@]}"

# The release tests leave a valid table file: it saves building the tables first.
tables_file=""
if [ -f build/RVTomsel.pro ]; then tables_file=$PWD/build/RVTomsel.pro; fi

# Runs one target; on failure prints the log's end and copies its inputs.
run() {
  local name=$1 keep=$2
  shift 2
  mkdir -p "$out/corpus-$name"
  local seeds=()
  [ ! -d "tests/fuzz/corpus/$name" ] || seeds=("tests/fuzz/corpus/$name")
  if ! "$out/tests/${name}_fuzz" -max_total_time="$seconds" -artifact_prefix="$out/artifacts/$name-" "$@" \
       "$out/corpus-$name" "${seeds[@]}" > "$out/$name.log" 2>&1; then
    tail -40 "$out/$name.log"
    [ -z "$keep" ] || cp "$out"/artifacts/"$name"-* "$keep" 2>/dev/null || true
    echo "The $name fuzzer found a failing input (in $out/artifacts/${keep:+ and $keep})." >&2
    exit 1
  fi
  echo "$name: $(tail -1 "$out/$name.log")"
}

# Each fuzzer is single-threaded: run one per core, so a bounded run of every
# target takes about (targets / cores) x SECONDS.
run_target() {
  case "$1" in
    session)
      run session tests/fixtures/session_regressions/ -max_len=32768 -timeout=10 ;;
    tables)
      # Seeds (tests/fuzz/corpus/tablefile/), one per kind of input: a short
      # whole file; byte changes in the tables and in the reserved block; entry
      # changes out of range (a move entry, a zero pruning value off the goal)
      # and in range.
      ROVAN_TABLE_FILE=$tables_file run tablefile "" -max_len=64 -len_control=0 -timeout=60 -rss_limit_mb=4096 ;;
    routes)
      ROVAN_FUZZ_TABLES=$tables_file run routes "" -max_len=400 -timeout=120 -rss_limit_mb=4096 ;;
    notation) run notation "" -max_len=256 -timeout=10 ;;
    letters) run letters "" -max_len=400 -timeout=10 ;;
  esac
}

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
if [[ " ${targets[*]} " == *" session "* ]]; then
  mkdir -p "$out/corpus-session"
  "$out/tools/tool_session_seeds" "$out/corpus-session"
fi
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
while [ "$running" -gt 0 ]; do wait -n; running=$((running - 1)); done
