#pragma once

// A .ts file as the tests read it: each context's texts with their
// translation, one form or a form per number class.
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace quillmoor::test {

struct Entry
{
    QStringList forms; // one, or a count's forms
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// By context, then source text.
using TsFile = QMap<QString, QMap<QString, Entry>>;

inline TsFile readTs(const QString &path, QString *language = nullptr)
{
    TsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS" && language)
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        else if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation") {
            Entry entry;
            entry.numerus = numerus;
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A text that says a count has a form per number class.
            if (!numerus)
                entry.forms.append(xml.readElementText());
            while (numerus && xml.readNextStartElement())
                entry.forms.append(xml.readElementText());
            result[context][source] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return result;
}

} // namespace quillmoor::test
