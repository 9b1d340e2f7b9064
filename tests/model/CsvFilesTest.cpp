// The CSV import's file work: what is no file is refused at once, saying
// what it is, and the bound counts the bytes read.
#include "CsvFiles.h"
#include "NonRegularInputs.h"
#include "TableTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmoor::test {

namespace {

class CsvImportRefuses : public ::testing::TestWithParam<NonRegularInput>
{
};

TEST_P(CsvImportRefuses, WhatIsNoFileSayingWhatItIs)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path path = GetParam().make(dir.path().toStdString());
    if (path.empty())
        GTEST_SKIP() << "this system cannot make a " << GetParam().name;
    const QString file = QString::fromStdString(path.string());

    const CsvImport import = readCsvImport(file, {});

    QString reason = QString::fromLatin1(GetParam().reason) + QLatin1Char('.');
    reason[0] = reason[0].toUpper();
    ASSERT_TRUE(import.error.has_value());
    EXPECT_EQ(*import.error, toQString(TableTexts::CsvNotRead) + QLatin1Char('\n') + QDir::toNativeSeparators(file) + QLatin1Char('\n') + reason);
    EXPECT_TRUE(import.plan.empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CsvImportRefuses, ::testing::ValuesIn(nonRegularInputs()),
                         [](const auto &info) { return std::string(info.param.name); });

// A file name is put into the message as it is: its placeholders are its
// own, and the line and the reason keep their places.
TEST(CsvImport, NamesAFileWithPlaceholdersInItsNameAsItIs)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("p%1 %2 %L1.csv"));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("id,status\n21,%1\n");
    csv.close();

    const CsvImport import = readCsvImport(file, {});

    ASSERT_TRUE(import.error.has_value());
    EXPECT_EQ(*import.error, QDir::toNativeSeparators(file)
                                 + QStringLiteral(":2: status \"%1\" is neither a 16-bit integer nor national, "
                                                  "nationals or club\nNothing was imported."));
}

} // namespace

} // namespace quillmoor::test
