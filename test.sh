#!/bin/bash
# Installs what is missing, checks the include graph and the formatting, builds, runs every
# test, the unit and session tests once more in shuffled order, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer with the library's checked containers. CI=1
# (or ROCHADIX_WERROR=1) makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")"
. .ci/packages.sh
install_missing_packages "${TEST_PACKAGES[@]}"

werror=OFF
if [ "${CI:-}" = 1 ] || [ "${CI:-}" = true ] || [ "${ROCHADIX_WERROR:-}" = 1 ]; then
    werror=ON
fi
jobs=2  # tests at a time: the window and page tests keep their own pace
# Builds use the processors there are, at most eight (memory of the sanitizer build).
build_jobs=$(nproc)
if [ "$build_jobs" -gt 8 ]; then build_jobs=8; fi

echo "== include graph: no cycle, every include down the layers"
.ci/include_graph.sh
echo "== formatting (clang-format, the project's .clang-format)"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run -Werror

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DROCHADIX_WERROR=$werror >/dev/null
cmake --build build -j$build_jobs
install_npm_packages build/tests/e2e/web "${WEB_TEST_NPM[@]}"
install_npm_packages build/tests/compat "${COMPAT_TEST_NPM[@]}"
echo "== tests"
ctest --test-dir build --output-on-failure -j$jobs
echo "== unit and session tests in shuffled order"
(cd build && ROCHADIX_VIDEO=headless ROCHADIX_DATA="$PWD" ./rochadix_tests --gtest_shuffle --gtest_brief=1)

echo "== tests under AddressSanitizer, UndefinedBehaviorSanitizer and checked containers"
# The checked containers change the library's types: GoogleTest is built with them too.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g -D_GLIBCXX_DEBUG" \
    -DROCHADIX_SANITIZE=ON -DROCHADIX_GTEST_SOURCE=ON -DROCHADIX_E2E=OFF \
    -DROCHADIX_WERROR=$werror >/dev/null
cmake --build build-sanitize -j$build_jobs
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j$jobs

if command -v clang++ >/dev/null 2>&1; then
    echo "== fuzz target: moves, UCI lines, FENs, games, scripts, variations (clang, libFuzzer)"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DROCHADIX_SANITIZE=ON -DROCHADIX_FUZZ=ON -DROCHADIX_E2E=OFF >/dev/null
    cmake --build build-fuzz -j$build_jobs --target rochadix_fuzz_rules
    ctest --test-dir build-fuzz -R rules_fuzz --output-on-failure
fi
