#!/bin/bash
# Checks the folders' include graph: it has no cycle, every include of a project header points
# down the layer order (README, "Layers"), and SDL is included only in platform/sdl/.
# Tests may include anything and are not looked at. Prints each fault; exit 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layer of each folder, bottom up; folders of one layer may not include each other, except
# the front-ends, which stand in their own order (uci uses shell, bench and web use uci).
declare -A rank=([platform]=0 [rules]=1 [devices]=2 [screen]=3 [engine]=4 [book]=5 [record]=6
                 [shell]=7 [tools]=8 [uci]=8 [bench]=9 [web]=9)

faults=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for folder in "${!rank[@]}"; do
    [ -d "$folder" ] || continue
    while IFS=: read -r file line target; do
        if [ -z "${rank[$target]+set}" ]; then
            continue
        fi
        if [ "$target" != "$folder" ]; then
            echo "$folder $target" >>"$edges"
            if [ "${rank[$target]}" -ge "${rank[$folder]}" ]; then
                echo "upward include: $file:$line includes $target/"
                faults=1
            fi
        fi
    done < <(grep -rnoE --include='*.cpp' --include='*.h' '^#include "[a-z_]+/' "$folder" |
             sed -E 's|#include "([a-z_]+)/$|\1|')
done

sort -u -o "$edges" "$edges"
if ! tsort "$edges" >/dev/null 2>&1; then
    echo "the folder include graph has a cycle through:"
    tsort "$edges" 2>&1 >/dev/null | grep -v 'input contains a loop' | sort -u | sed 's/^tsort: /  /' || true
    faults=1
fi

sdl=$(grep -rlE --include='*.cpp' --include='*.h' '^#include [<"]SDL' . \
      --exclude-dir=tests --exclude-dir='build*' | grep -v '^\./platform/sdl/' || true)
if [ -n "$sdl" ]; then
    echo "SDL included outside platform/sdl/:"
    echo "$sdl" | sed 's/^/  /'
    faults=1
fi

if [ "$faults" = 0 ]; then
    echo "include graph: no cycle, every include points down the layers"
fi
exit "$faults"
