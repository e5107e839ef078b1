#!/bin/bash
# The template of every marked text: make_pot.sh OUTPUT SOURCE... xgettext knows no code page
# 437, the sources' own: it reads them as ISO-8859-1, which keeps each byte, and the bytes are
# then read again as code page 437. The web page's texts (.html, marked _('...') in its script)
# are UTF-8 already.
set -euo pipefail
output=$1
shift
sources=() pages=()
for source in "$@"; do
    case $source in
        *.html) pages+=("$source") ;;
        *) sources+=("$source") ;;
    esac
done
xgettext --language=C++ -k -kTr -kTrC:1c,2 -kN_ --add-comments=TRANSLATORS: \
    --from-code=ISO-8859-1 --package-name=rochadix --sort-by-file -o - "${sources[@]}" |
    iconv -f UTF-8 -t ISO-8859-1 | iconv -f CP437 -t UTF-8 |
    sed 's/charset=CHARSET/charset=UTF-8/' >"$output.new"
if [ ${#pages[@]} -gt 0 ]; then
    xgettext --language=JavaScript -k_ --add-comments=TRANSLATORS: --from-code=UTF-8 \
        --package-name=rochadix --sort-by-file -o "$output.page" "${pages[@]}"
    msgcat --use-first -o "$output.new" "$output.new" "$output.page"
    rm -f "$output.page"
fi
mv "$output.new" "$output"
