#!/usr/bin/env bash
# Fails when a core source includes a header of a core folder that
# cmake/CoreFolders.txt does not let its folder include (an arrow the wrong
# way between the core's folders), or of a folder outside the core.
#   scripts/check_core_layers.sh [ROOT]
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
table=cmake/CoreFolders.txt
[ -f "$table" ] || { echo "no $table"; exit 2; }

declare -A allowed
tops=()
while read -r folder uses; do
  [ -z "$folder" ] || [ "${folder:0:1}" = "#" ] && continue
  allowed[$folder]=" $uses "
  case "$folder" in solvers/*) ;; *) tops+=("$folder") ;; esac
done < "$table"
tops+=(solvers)

# The folder a path belongs to: its first part, or solvers/<name>.
folder_of() {
  local first=${1%%/*} rest=${1#*/}
  if [ "$first" = solvers ]; then echo "solvers/${rest%%/*}"; else echo "$first"; fi
}
is_core_top() {
  local t
  for t in "${tops[@]}"; do [ "$t" = "$1" ] && return 0; done
  return 1
}

status=0
while IFS= read -r -d '' file; do
  from=$(folder_of "$file")
  rules=${allowed[$from]-}
  [ -n "$rules" ] || rules=${allowed["solvers/*"]}
  while IFS= read -r line; do
    header=$(sed -E 's/^[^"]*"([^"]+)".*/\1/' <<<"$line")
    [[ "$header" == */* ]] || continue
    top=${header%%/*}
    to=$(folder_of "$header")
    [ "$to" = "$from" ] && continue
    if ! is_core_top "$top"; then
      [ -e "$header" ] || continue  # a system header such as "sys/x.h" written with quotes
      echo "$file: includes $header, which is not in the core"; status=1; continue
    fi
    if [[ "$rules" == *" $to "* ]] || { [[ "$to" == solvers/* ]] && [[ "$rules" == *" solvers/* "* ]]; }; then
      continue
    fi
    echo "$file: $from may not include $header ($from may include:${rules% })"; status=1
  done < <(grep -E '^\s*#\s*include\s*"' "$file")
done < <(find "${tops[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)
exit $status
