#!/usr/bin/env bash
# Runs one fuzz target from its kept corpus: fuzz/run.sh BUILD_DIR TARGET SECONDS [libFuzzer options...]
#
# New inputs go to a scratch directory (FUZZ_WORK_DIR, a fresh temporary one by default, removed after a
# clean run), so the kept corpus stays as it is; findings are written there too. The limits: no execution runs longer than a
# second; no allocation reaches 64 MiB plus 100 times the largest input; the whole process, whose
# sanitizer and fuzzer runtime take about 45 MiB before the first input, stays within that bound plus
# 64 MiB.
set -euo pipefail
build=$1 target=$2 seconds=$3
shift 3
here="$(cd "$(dirname "$0")" && pwd)"
corpus="$here/corpus/$target"
own_work=0
if [ -z "${FUZZ_WORK_DIR:-}" ]; then own_work=1; fi
work="${FUZZ_WORK_DIR:-$(mktemp -d)}"
mkdir -p "$work/new" "$work/findings"

max_len=4096
malloc_limit=$(( 64 + (100 * max_len + 1048575) / 1048576 ))
rss_limit=$(( malloc_limit + 64 ))

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
"$build/fuzz/$target" -max_total_time="$seconds" -timeout=1 -max_len="$max_len" \
  -malloc_limit_mb="$malloc_limit" -rss_limit_mb="$rss_limit" -dict="$here/u3d.dict" \
  -artifact_prefix="$work/findings/" -print_final_stats=1 "$@" "$work/new" "$corpus" || status=$?
if [ "$status" != 0 ]; then
  echo "$target: finding kept in $work/findings" >&2
elif [ "$own_work" = 1 ]; then
  rm -rf "$work"
fi
exit "$status"
