#!/usr/bin/env bash
# Lists the C++ files whose layout differs from .clang-format and fails if there are any.
# With --fix, rewrites them in place instead. Usage: scripts/check_format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-19}
if ! command -v "$format" >/dev/null; then
  echo "check_format: $format is missing; scripts/install-deps.sh installs it" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  echo "check_format: formatted ${#files[@]} files"
  exit 0
fi
# One file per call: clang-format's exit status then names the file that differs.
differ=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -I{} sh -c '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' "$format" {} |
  sort)
if [ -n "$differ" ]; then
  echo "check_format: these files differ from .clang-format (make format rewrites them):"
  echo "$differ" | sed 's/^/  /'
  exit 1
fi
echo "check_format: ${#files[@]} files match .clang-format"
