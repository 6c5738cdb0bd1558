#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs the whole test suite: once as
# the program is built (the engine's test programs also under valgrind), then everything
# again under AddressSanitizer and UBSan, then a few seconds of each fuzz target of the
# file readers and of the results pane's RTF reader (clang++, libFuzzer; the reader brings
# its own Qt Gui, so the fuzz build needs no Qt layers).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=ON -DLUMORA_WERROR=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

# Reads of memory never written slip past the sanitizers; valgrind sees them.
mkdir -p build/valgrind
find build/src -maxdepth 1 -name 'test_engine_*' -type f -executable -print0 |
  xargs -0 -P "$jobs" -I{} sh -c \
    'log="build/valgrind/$(basename "{}").log"
     valgrind -q --error-exitcode=9 "{}" --gtest_brief=1 >"$log" 2>&1 ||
     { cat "$log"; echo "valgrind found errors in {}"; exit 255; }'
echo "valgrind: the engine's test programs are clean"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON -DLUMORA_WERROR=ON \
  -DLUMORA_PCH=OFF
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON \
  -DLUMORA_UI=OFF -DLUMORA_TESTS=ON -DLUMORA_WERROR=ON
cmake --build build-fuzz --parallel "$jobs" --target fuzz_all
ctest --test-dir build-fuzz -L fuzz --output-on-failure --parallel "$jobs"
