#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs the whole test suite: once as
# the program is built, then the engine again under AddressSanitizer and UBSan, then a few
# seconds of each fuzz target of the file readers (clang++, libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON -DLUMORA_UI=OFF
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON \
  -DLUMORA_UI=OFF -DLUMORA_TESTS=ON
cmake --build build-fuzz --parallel "$jobs" --target fuzz_all
ctest --test-dir build-fuzz -L fuzz --output-on-failure --parallel "$jobs"
