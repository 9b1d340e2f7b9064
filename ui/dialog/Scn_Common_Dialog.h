#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringList>

class QWidget;

namespace quillmoor {

// The open-file dialog of the Open command. One object per use: call
// OpenFileName once, then TitleName.
class Scn_Common_Dialog
{
public:
    // What OpenFileName returns when the dialog ends without a file.
    static inline const QString Cancelled = QStringLiteral("-1");

    // Shows the desktop's open-file dialog, modal to FrmName, with the
    // caption DialogTitle and the filters of Filter: pairs of a description
    // and a pattern list, every item separated from the next by "|"; the
    // first pair is selected. Starts in the folder set by setStartFolder, or
    // in no particular folder, and accepts the name of a file that does not
    // exist. Returns the chosen full path, or
    // Cancelled ("-1") when the dialog is cancelled or fails.
    QString OpenFileName(QWidget *FrmName, const QString &DialogTitle, const QString &Filter);

    // The folder OpenFileName shows first; empty: no particular folder.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }

    // "\" separates folders on Windows only; elsewhere it is an ordinary
    // character of a file name.
#ifdef Q_OS_WIN
    static constexpr bool BackslashSeparates = true;
#else
    static constexpr bool BackslashSeparates = false;
#endif

    // The file-name part of the path chosen last: the text after its last
    // folder separator ("/", and on Windows "\" too), the whole path when it
    // has none, empty when no path was chosen or it ends in a separator.
    QString TitleName() const;

    // The dialog's name filters for a "|"-separated filter text; a trailing
    // unpaired description is dropped.
    static QStringList nameFilters(const QString &Filter);

private:
    QString m_startFolder;
    QString m_chosenPath;
};

} // namespace quillmoor
