# Sourced by test.sh and fuzz.sh from the repository root: how the sanitizer builds report (any report
# fails the run). Leaks inside system libraries (ALSA, DUMB, Allegro's sound modules) are suppressed by
# scripts/lsan.supp; ours are not.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
