#pragma once

#include <QByteArray>
#include <QString>

namespace quillmoor {

// What became of making a compressed file: ok with its path, or a message
// for the user.
struct CompressionResult
{
    bool ok = false;
    QString message;
    QString outputPath;
};

// Makes the compressed relink file of a table's expanded bytes. Save has the
// compression tool's process do it (ToolCompressor), on the work file it has
// just written, and checks the output before it takes the user's file's
// place; a restored table written as a new file is compressed in-process
// (InProcessCompressor) straight into the path the user chose, so that it
// needs no work area, no tool and no second copy of the table.
class TableCompressor
{
public:
    virtual ~TableCompressor() = default;

    // Compresses `expanded`, a whole expanded relink file. Ok only when the
    // file at outputPath is complete and holds it.
    virtual CompressionResult compress(const QByteArray &expanded) const = 0;
};

} // namespace quillmoor
