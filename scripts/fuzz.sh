#!/usr/bin/env bash
# Builds every libFuzzer target of tests/fuzz/ (fuzz_<name>.cpp) with clang and runs each
# for FUZZ_SECONDS (default 60) on a copy of its seed corpus tests/fuzz/corpus/<name>/.
# Fails when a target cannot be built or a run finds a crash, leak or sanitizer report;
# the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

# Line tables are all a sanitizer report needs, and -O1 is what libFuzzer is tuned for;
# both keep the build of the instrumented libraries short.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DQUILLO_FUZZ=ON -DQUILLO_TESTS=OFF -DQUILLO_BENCH=OFF >/dev/null
started=$SECONDS
cmake --build "$build" --target fuzzers -j "${JOBS:-$(nproc)}"
echo "fuzz build: $((SECONDS - started)) s"

mkdir -p "$build/artifacts"
passed=0
failed=0
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
    target=$(basename "$source" .cpp)
    name=${target#fuzz_}
    work=$(mktemp -d)
    if [[ -d "$root/tests/fuzz/corpus/$name" ]]; then
        cp -r "$root/tests/fuzz/corpus/$name/." "$work/"
    fi
    echo "== $target: ${seconds}s"
    if "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$work"; then
        echo "== $target: nothing found"
        passed=$((passed + 1))
    else
        echo "== $target: FAILED (see $build/artifacts/)" >&2
        failed=$((failed + 1))
    fi
    rm -rf "$work"
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
