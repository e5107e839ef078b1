#!/bin/bash
# The template of every marked text: make_pot.sh OUTPUT SOURCE... xgettext knows no code page
# 437, the sources' own: it reads them as ISO-8859-1, which keeps each byte, and the bytes are
# then read again as code page 437.
set -euo pipefail
output=$1
shift
xgettext --language=C++ -k -kTr -kTrC:1c,2 -kN_ --add-comments=TRANSLATORS: \
    --from-code=ISO-8859-1 --package-name=rochadix --sort-by-file -o - "$@" |
    iconv -f UTF-8 -t ISO-8859-1 | iconv -f CP437 -t UTF-8 |
    sed 's/charset=CHARSET/charset=UTF-8/' >"$output.new"
mv "$output.new" "$output"
