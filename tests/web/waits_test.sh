#!/bin/bash
# cmake/web_waits.py on a small program: what may be on the stack when web_yield sleeps.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
expected='engine::Poll()
engine::SearchNode(int)
main
platform::$_1::__invoke()*
platform::PollInput(int)
platform::(anonymous namespace)::PollPage(int)
void std::__2::__invoke<shell::Command>()'
found=$(python3 "$root/cmake/web_waits.py" "$root/tests/web/waits_fixture.wat" web_yield,emscripten_sleep)
if [ "$found" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$found")
    exit 1
fi
if python3 "$root/cmake/web_waits.py" "$root/tests/web/waits_fixture.wat" emscripten_sleep \
    >/dev/null 2>&1; then
    echo "a program that never sleeps was given a list"
    exit 1
fi
echo "ok"
