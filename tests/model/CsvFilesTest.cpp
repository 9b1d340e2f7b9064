// The CSV import's file work: what is no file is refused at once, saying
// what it is, and the bound counts the bytes read.
#include "CsvFiles.h"
#include "NonRegularInputs.h"
#include "TableTexts.h"

#include <QDir>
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

} // namespace

} // namespace quillmoor::test
