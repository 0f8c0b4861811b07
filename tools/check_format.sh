#!/usr/bin/env bash
# The C++ sources against .clang-format.
#   tools/check_format.sh                 lists the files clang-format would change; exit status 1 if any
#   tools/check_format.sh apply           formats them in place
#   tools/check_format.sh [apply] FILE... the same for these files only
# Every tracked .cpp and .h is checked. Debian 12's clang-format 14 is the reference: other versions
# lay out some code differently. CLANG_FORMAT names another binary, JOBS the parallel runs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=check
if [ "${1:-}" = "apply" ]; then
  mode=apply
  shift
fi
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$CLANG_FORMAT" >/dev/null; then
  echo "check_format: $CLANG_FORMAT is not installed (sudo apt-get install clang-format)" >&2
  exit 2
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

if [ "$mode" = "apply" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "${JOBS:-4}" "$CLANG_FORMAT" -i --style=file
  exit 0
fi

# One run per file: --dry-run --Werror fails on the first change it would make.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "${JOBS:-4}" sh -c '"$0" --dry-run --Werror --style=file "$1" >/dev/null 2>&1 || echo "$1"' \
    "$CLANG_FORMAT" | sort)
if [ ${#differ[@]} -gt 0 ]; then
  printf '%s\n' "${differ[@]}"
  echo "check_format: ${#differ[@]} of ${#files[@]} files differ from .clang-format" \
    "(see one with: $CLANG_FORMAT FILE | diff FILE -; fix all with: tools/check_format.sh apply)" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files match .clang-format"
