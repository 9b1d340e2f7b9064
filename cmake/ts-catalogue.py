#!/usr/bin/env python3
"""Writes the companion's message catalogue, a C++ table, from the program's
translation files: every text of one context, with its translation in each
language (each form, for a text that says a count) and, for those texts,
English's own forms from quillmoor_en.ts. The companion is free of Qt, so it
reads its translations from this table instead of from .qm files.

usage: ts-catalogue.py OUTPUT CONTEXT EN_TS TS...
"""
import sys
import xml.etree.ElementTree as ElementTree

MAX_FORMS = 3


def texts_of(path, context):
    """{source: (numerus, [form, ...])} of `context` in the .ts file."""
    texts = {}
    for found in ElementTree.parse(path).getroot().iter('context'):
        if found.findtext('name') != context:
            continue
        for message in found.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('vanished', 'obsolete'):
                continue
            numerus = message.get('numerus') == 'yes'
            forms = [form.text or '' for form in translation.iter('numerusform')] if numerus \
                else [translation.text or '']
            texts[source] = (numerus, forms)
    return texts


def literal(text):
    # A UTF-8 literal; hex escapes are closed off so that a following
    # letter is not read as part of them.
    out = []
    for byte in text.encode('utf-8'):
        char = chr(byte)
        if char in '"\\':
            out.append('\\' + char)
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append('\\x%02x""' % byte)
    return '"' + ''.join(out) + '"'


def main():
    output, context, english_ts = sys.argv[1:4]
    languages = sys.argv[4:]
    english = texts_of(english_ts, context)
    translated = [texts_of(path, context) for path in languages]
    sources = sorted(set().union(*[set(texts) for texts in translated]))
    lines = [
        '// Made by cmake/ts-catalogue.py from the translation files: do not edit.',
        '#include "Catalogue.h"',
        '',
        '#include <iterator>',
        '',
        'namespace quillmoor::cli {',
        '',
        'namespace {',
        '',
        'constexpr CatalogueEntry Catalogue[] = {',
    ]
    for source in sources:
        numerus = translated[0][source][0]
        if numerus and source not in english:
            sys.exit('%s: "%s" has no English forms' % (english_ts, source))
        columns = [english[source][1] if numerus else [source]]
        for path, texts in zip(languages, translated):
            if source not in texts:
                sys.exit('%s: "%s" is missing' % (path, source))
            if texts[source][0] != numerus or len(texts[source][1]) > MAX_FORMS:
                sys.exit('%s: "%s" has forms of its own' % (path, source))
            columns.append(texts[source][1])
        cells = ', '.join('{{%s}}' % ', '.join(literal(form) for form in forms) for forms in columns)
        lines.append('    {%s, %s, {{%s}}},' % (literal(source), 'true' if numerus else 'false', cells))
    lines += [
        '};',
        '',
        '} // namespace',
        '',
        'const CatalogueEntry *catalogueBegin()',
        '{',
        '    return std::begin(Catalogue);',
        '}',
        '',
        'const CatalogueEntry *catalogueEnd()',
        '{',
        '    return std::end(Catalogue);',
        '}',
        '',
        '} // namespace quillmoor::cli',
        '',
    ]
    with open(output, 'w', encoding='utf-8') as file:
        file.write('\n'.join(lines))


main()
