#!/usr/bin/env python3
"""The procedures that can be on the stack when the page sleeps, for Asyncify's only-list.

Reads the program linked without Asyncify (text form, by wasm-dis, with names) and walks its
call graph back from the sleeping imports. A direct call counts as written. An indirect call
in the program's own code may reach any procedure of the table with its signature; one inside
the C and C++ libraries (streams, FILE, locale facets) calls back only into the libraries,
which never sleep, so it counts for nothing: templates instantiated with the program's own
types carry its namespaces in their names and count as its own code.

    web_waits.py PROGRAM.wat SLEEPING_IMPORT,... > only.txt    (one name a line)
"""
import re
import sys

OWN = re.compile(r'\b(platform|rules|devices|screen|engine|book|record|shell|uci)::'
                 r'|^main$|^\(anonymous namespace\)::')
HEADER = re.compile(r' \(func \$([^\s)]+)(.*)$')
IMPORT = re.compile(r' \(import "[^"]*" "[^"]*" \(func \$([^\s)]+)')
TYPE = re.compile(r' \(type \$(\S+) \(func(.*)\)\)$')
DIRECT = re.compile(r'\((?:return_)?call \$([^\s)]+)')
INDIRECT = re.compile(r'\((?:return_)?call_indirect (?:\$\S+ )?\(type \$(\S+?)\)')


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def signature(text):
    params = [t for group in re.findall(r'\(param (?:\$\S+ )?([^)]*)\)', text)
              for t in group.split()]
    results = [t for group in re.findall(r'\(result ([^)]*)\)', text) for t in group.split()]
    return ' '.join(params) + ' -> ' + ' '.join(results)


def read_graph(lines):
    types, signatures, direct, indirect, table = {}, {}, {}, {}, []
    current = None
    for line in lines:
        if m := TYPE.match(line):
            types[m.group(1)] = signature(m.group(2))
        elif m := IMPORT.match(line):
            direct.setdefault(m.group(1), set())
            indirect.setdefault(m.group(1), set())
        elif m := HEADER.match(line):
            current = m.group(1)
            signatures[current] = signature(m.group(2))
            direct[current], indirect[current] = set(), set()
        elif line.startswith(' (elem'):
            table += re.findall(r'\$([^\s)]+)', line.split(')', 1)[1])
        elif current is not None:
            direct[current].update(DIRECT.findall(line))
            if OWN.search(unescape(current)):
                indirect[current].update(types[t] for t in INDIRECT.findall(line))
    by_signature = {}
    for name in table:
        by_signature.setdefault(signatures.get(name), set()).add(name)
    return direct, indirect, by_signature


def main():
    with open(sys.argv[1], encoding='utf-8') as program:
        direct, indirect, by_signature = read_graph(program.read().split('\n'))
    imports = set(sys.argv[2].split(','))
    waits = imports & direct.keys()
    if not waits:
        sys.exit('the program imports none of the sleeping procedures: ' + sys.argv[2])
    grown = True
    while grown:
        grown = False
        for name, callees in direct.items():
            if name in waits:
                continue
            if callees & waits or any(by_signature.get(s, set()) & waits
                                      for s in indirect[name]):
                waits.add(name)
                grown = True
    # emcc reads a dot in these names as a space: a copy's suffix (".1") becomes a wildcard.
    for name in sorted(waits - imports):
        print(re.sub(r'\.[0-9]+$', '*', unescape(name)))


main()
