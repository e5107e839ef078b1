#!/bin/bash
# Builds the web page into WORK/site and checks it in headless chromium (page_test.mjs).
# Skipped (77) where emscripten, chromium, node or puppeteer-core is missing; ./test.sh
# installs them.   page_test.sh ROCHADIX_BINARY DATA_DIR WORK_DIR
set -euo pipefail
binary=$1 data=$2 work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/.ci/packages.sh"

skip() {
    echo "skipped: $*"
    exit 77
}
missing=$(missing_packages "${WEB_TEST_PACKAGES[@]}" | tr '\n' ' ')
[ -z "$missing" ] || skip "missing packages: $missing"
command -v node >/dev/null 2>&1 || skip "node is missing"
chromium=${ROCHADIX_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "chromium is not on PATH"
[ -f "$work/node_modules/puppeteer-core/package.json" ] ||
    skip "puppeteer-core is not installed in $work"

ROCHADIX_WEB_DIR="$work/site" ROCHADIX_WEB_BUILD="$work/tree" ROCHADIX_WEB_DATA="$data" \
    "$root/web.sh" >"$work/build.log" 2>&1 ||
    { tail -30 "$work/build.log"; exit 1; }
tail -1 "$work/build.log"
ROCHADIX_CHROMIUM=$chromium node "$root/tests/web/page_test.mjs" "$work/site" "$binary" "$data" \
    "$work"
