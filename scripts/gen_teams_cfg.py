#!/usr/bin/env python3
"""Writes install/cfg/Teams.cfg from the team table TSV (no, name, id; UTF-8).

Every name once, in table order, Windows-1250, CR LF line ends.
Usage: scripts/gen_teams_cfg.py TABLE.tsv install/cfg/Teams.cfg
A core test checks the file against the program's own table.
"""
import csv
import sys


def main():
    with open(sys.argv[1], encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE))[1:]
    names = []
    for _, name, _ in rows:
        if name not in names:
            names.append(name)
    with open(sys.argv[2], 'wb') as out:
        out.write(b''.join(n.encode('cp1250') + b'\r\n' for n in names))


if __name__ == '__main__':
    main()
