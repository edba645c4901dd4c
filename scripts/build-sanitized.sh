#!/usr/bin/env bash
# Configures (once) and builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/. Unoptimised and without debug information: the point is to run every test under the
# sanitizers, and this compiles about as fast as the ordinary build. Any report ends the program
# that made it (-fno-sanitize-recover), so the test that ran it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-O0 -g0 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
if [ ! -f build-asan/CMakeCache.txt ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitized \
        -DCMAKE_CXX_FLAGS_SANITIZED="$flags" -DCMAKE_C_FLAGS_SANITIZED="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS_SANITIZED="-fsanitize=address,undefined"
fi
# The test programs and what they run or read beside them; the program, the tools and the
# benchmarks are left out (the ordinary build covers them).
targets=(berthwise_export berthwise_admin help_pages)
for dir in tests/*/; do
    name=$(basename "$dir")
    [ "$name" = support ] || targets+=("test_$name")
done
cmake --build build-asan -j"$(nproc)" --target "${targets[@]}"
