/*
 * Asks for one mod file through the chooser that FileChooserSeam holds at the time, with the
 * filter for tables and patches ahead of the one for all files.
 */
#include "ModChooser.h"

#include "FileChooser.h"
#include "MergeWindowTexts.h"
#include "TableTexts.h"

namespace quillmoor {

std::optional<QString> chooseModFile(QWidget *parent, const QString &folder)
{
    FileChooserRequest request;
    request.title = toQString(MergeWindowTexts::ChooseModTitle);
    request.filters = {toQString(MergeWindowTexts::ModFilter), toQString(TableTexts::AllFilesFilter)};
    request.startFolder = folder;
    return FileChooserSeam::current().chooseFileToOpen(parent, request);
}

} // namespace quillmoor
