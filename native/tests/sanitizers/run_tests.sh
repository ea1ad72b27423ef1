#!/usr/bin/env bash
# Runs the tests of the given CTest labels in a tree built with PEXO_SANITIZE.
# Any report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer,
# from any process the tests start, fails the run; the reports are printed.
#
#   run_tests.sh BUILD_DIR LABEL...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT

common="halt_on_error=1:log_path=$reports/report"
export UBSAN_OPTIONS="$common:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
status=0
for label in "$@"; do
    # Suppressions name library frames, so the desktop tests need whole
    # allocation stacks; libraries without frame pointers cut the fast ones.
    unwind=""
    [ "$label" = desktop ] && unwind=":fast_unwind_on_malloc=0:malloc_context_size=16"
    ASAN_OPTIONS="$common:detect_leaks=1$unwind" \
        ctest --test-dir "$build" -L "^$label\$" --output-on-failure || status=1
done
if compgen -G "$reports/report*" >/dev/null; then
    echo "FAILED: the sanitizers reported:"
    cat "$reports"/report*
    status=1
fi
exit $status
