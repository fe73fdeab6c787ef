#!/usr/bin/env bash
# Shows that check_core_layers.sh refuses arrows the wrong way: on a small
# copy of the folder table with one file per case, each wrong include must be
# named and each allowed one must pass.
set -u
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/cmake" "$tree/model" "$tree/input" "$tree/document" "$tree/solvers/newengine" \
  "$tree/solvers/orchestration" "$tree/solvers/twophase"
cp "$here/../cmake/CoreFolders.txt" "$tree/cmake/"
put() { printf '#include "%s"\n' "$2" > "$tree/$1"; }
put model/Up.h solvers/twophase/X.h                 # wrong: model below solvers
put input/Up.cpp document/Session.h                 # wrong: document is not below input
put solvers/newengine/Up.h solvers/orchestration/R.h  # wrong: an engine under orchestration
put document/Side.h solvers/twophase/X.h            # wrong: document beside the solvers
put solvers/newengine/Down.h input/Conversions.h    # right: a new engine takes the solvers/* line
put solvers/orchestration/Down.h solvers/newengine/E.h  # right
put input/Down.h model/WCube.h                      # right
out=$("$here/check_core_layers.sh" "$tree")
status=0
for wrong in model/Up.h input/Up.cpp solvers/newengine/Up.h document/Side.h; do
  grep -q "^$wrong:" <<<"$out" || { echo "not refused: $wrong"; status=1; }
done
for right in solvers/newengine/Down.h solvers/orchestration/Down.h input/Down.h; do
  ! grep -q "^$right:" <<<"$out" || { echo "refused: $right"; status=1; }
done
[ $status -eq 0 ] || echo "$out"
exit $status
