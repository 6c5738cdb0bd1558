#!/usr/bin/env bash
# Installs what the build needs, builds the program and its data (not the test programs)
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)" --target lumora
if [ ! -x build/lumora ]; then
  echo "The build did not make build/lumora (is LUMORA_UI off?)." >&2
  exit 1
fi
exec build/lumora "$@"
