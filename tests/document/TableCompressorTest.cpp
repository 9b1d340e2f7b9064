// The two ways a table's expanded bytes become a compressed relink file:
// Save's run of the tool on its work file, and the in-process coding a
// restored table's new file is written with. Both must give what the tool
// expands back to the same bytes, since Open expands either with the tool.
#include "InProcessCompressor.h"
#include "TestProgramFolder.h"
#include "ToolCompressor.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

struct Form
{
    const char *name;
    // Compresses `expanded` with this form, in `folder`'s user folder.
    std::function<CompressionResult(const TestProgramFolder &folder, const QByteArray &expanded)> compress;
};

const Form Forms[] = {
    {"tool", [](const TestProgramFolder &folder, const QByteArray &expanded) {
         const QString work = folder.userFile(QStringLiteral("work"));
         if (!writeAll(work, expanded))
             return CompressionResult{};
         const CompressionTool tool(folder.tool());
         return ToolCompressor(tool, work).compress(expanded);
     }},
    {"in-process", [](const TestProgramFolder &folder, const QByteArray &expanded) {
         return InProcessCompressor(folder.userFile(QStringLiteral("new.bin"))).compress(expanded);
     }},
};

} // namespace

TEST(TableCompressor, EachFormMakesAFileTheToolExpandsBack)
{
    for (const Form &form : Forms) {
        SCOPED_TRACE(form.name);
        const TestProgramFolder folder;
        ASSERT_TRUE(folder.isValid());
        const QByteArray expanded = relinkTable(sampleRecords());
        const CompressionResult result = form.compress(folder, expanded);
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_TRUE(result.message.isEmpty());
        EXPECT_EQ(folder.expand(result.outputPath), expanded);
    }
}

TEST(TableCompressor, InProcessIntoAFolderThatIsGoneSaysWhyAndLeavesNothing)
{
    const TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.userFile(QStringLiteral("gone/new.bin"));
    const CompressionResult result = InProcessCompressor(target).compress(relinkTable(sampleRecords()));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.outputPath.isEmpty());
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(folder.userFolderEntries(), QStringList());
}
