/*
 * Turns one filter text into a request for the file chooser, and keeps the chosen path so that
 * TitleName() can cut the file name from it afterwards.
 */
#include "Scn_Common_Dialog.h"

#include "FileChooser.h"

#include <algorithm>

namespace quillmoor {

QStringList Scn_Common_Dialog::nameFilters(const QString &Filter)
{
    const QStringList pieces = Filter.split(QLatin1Char('|'));
    QStringList filters;
    // Pieces are taken in pairs: "Tables|*.bin;*.dat|All|*" gives "Tables (*.bin *.dat)" and "All
    // (*)".
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        const QString &description = pieces.at(i);
        // The desktop dialog reads the patterns from the description's last
        // parentheses and wants them separated by blanks, not semicolons.
        QString patterns = pieces.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        // A description that already ends in the same parentheses gets no second pair: "Tables
        // (*.bin)" with the pattern "*.bin" stays as it is.
        filters.append(description.endsWith(shown) ? description
                                                   : description + QLatin1Char(' ') + shown);
    }
    return filters;
}

QString Scn_Common_Dialog::OpenFileName(QWidget *FrmName, const QString &DialogTitle,
                                        const QString &Filter)
{
    FileChooserRequest request;
    request.title = DialogTitle;
    request.filters = nameFilters(Filter);
    request.selectedFilter = 0;
    request.startFolder = m_startFolder;
    const std::optional<QString> chosen =
        FileChooserSeam::current().chooseFileToOpen(FrmName, request);
    // Returns before the path is stored, so TitleName() stays empty when the first dialog is
    // cancelled.
    if (!chosen || chosen->isEmpty())
        return Cancelled;
    m_chosenPath = *chosen;
    return m_chosenPath;
}

QString Scn_Common_Dialog::TitleName() const
{
    // In "/a/b.bin" the last separator is at 2, so the name starts at 3. Without a separator the
    // index is -1, and mid(0) gives the whole path.
    qsizetype cut = m_chosenPath.lastIndexOf(QLatin1Char('/'));
    if constexpr (BackslashSeparates)
        cut = std::max(cut, m_chosenPath.lastIndexOf(QLatin1Char('\\')));
    return m_chosenPath.mid(cut + 1);
}

} // namespace quillmoor
