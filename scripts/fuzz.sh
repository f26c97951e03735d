#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the fuzzer of the device's core (fuzz/) with
# clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, and runs it for a fixed number of inputs:
#
#   fuzz.sh                 the test command's run: RUNS inputs from seed 1
#   fuzz.sh --runs N        N inputs
#   fuzz.sh --seed S        another seed (0: a new one each time)
#   fuzz.sh --build-only    builds it and says where
#
# Every run starts from the seeds in fuzz/corpus/, which it only reads, and an
# empty scratch corpus (build-fuzz/corpus/), where it keeps the inputs that
# reach something new. What it finds (crash-*, timeout-*, oom-*, leak-*) goes
# to build-fuzz/findings/; a finding fails the run. docs/fuzzing.md says more,
# and how to fuzz longer by hand.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build-fuzz"

# 400 inputs take about 30 s on a 2-core machine and the build from nothing
# about 50 s (docs/fuzzing.md): the test command's run stays within 2 minutes.
runs=400
seed=1
build_only=no
while (($# > 0)); do
    case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --seed) seed="${2:?--seed needs a number}"; shift 2 ;;
    --build-only) build_only=yes; shift ;;
    *) echo "usage: $0 [--runs N] [--seed S] [--build-only]" >&2; exit 2 ;;
    esac
done
if ! [[ $runs =~ ^[0-9]+$ && $seed =~ ^[0-9]+$ ]]; then
    echo "fuzz.sh: --runs and --seed take whole numbers" >&2
    exit 2
fi

"$root/scripts/setup.sh" fuzz

# The newest clang on the machine whose libFuzzer is installed too: the
# release's own after setup.sh (14 on Debian 12, 19 on Debian 13).
compiler=
for candidate in $(compgen -c clang++- | sed -n 's/^clang++-\([0-9][0-9]*\)$/\1/p' | sort -rnu); do
    if [[ -e /usr/lib/llvm-$candidate/lib/libFuzzer.a ]] &&
        compgen -G "/usr/lib/llvm-$candidate/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a" >/dev/null; then
        compiler="clang++-$candidate"
        break
    fi
done
if [[ -z $compiler ]]; then
    echo "fuzz.sh: no clang++-N with its libFuzzer (libfuzzer-N-dev) is installed" >&2
    exit 1
fi

# A tree configured with another compiler is made anew: CMake keeps the first.
if [[ -f $tree/CMakeCache.txt ]] &&
    ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$(command -v "$compiler")" "$tree/CMakeCache.txt"; then
    rm -rf "$tree"
fi
cmake -S "$root/fuzz" -B "$tree" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$tree"
fuzzer="$tree/device_fuzzer"
if [[ $build_only == yes ]]; then
    echo "Built $fuzzer ($compiler)"
    exit 0
fi

rm -rf "$tree/corpus"
mkdir -p "$tree/corpus" "$tree/findings"
# The sanitizers stop at the first report, which libFuzzer then keeps.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
unset LSAN_OPTIONS
echo "Fuzzing the device's core: $runs inputs, seed $seed ($compiler)"
status=0
"$fuzzer" -runs="$runs" -seed="$seed" -max_len=4096 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$tree/findings/" "$tree/corpus" "$root/fuzz/corpus" \
    >"$tree/fuzz.log" 2>&1 || status=$?
if ((status != 0)); then
    # The report, the input's steps, and where libFuzzer kept it.
    grep -v -e '^#[0-9]' "$tree/fuzz.log" | tail -n 80 >&2
    echo "fuzz.sh: the fuzzer found a fault (status $status); the input is in $tree/findings/," \
        "its whole log in $tree/fuzz.log" >&2
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$tree/fuzz.log" || true
echo "Fuzzing: $runs inputs, no finding"
