#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace quillmoor {

// A translation of the program's own folder, loaded only when its bytes are
// the ones the build made: Qt does not check what a .qm file holds, and a
// damaged one can crash the first look-up of a text. The build writes each
// file's SHA-256 beside it (quillmoor_de.qm.sha256, as sha256sum writes it);
// the bytes checked are the bytes translated from, read once.
class CheckedTranslator : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    // Loads `folder`/`name`.qm when `folder`/`name`.qm.sha256 names its
    // bytes; false when either file is missing or they differ.
    bool loadChecked(const QString &name, const QString &folder);

private:
    // QTranslator reads the bytes in place for as long as it lives.
    QByteArray m_bytes;
};

} // namespace quillmoor
