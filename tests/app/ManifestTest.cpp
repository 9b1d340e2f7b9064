// Each program tells Windows, in the manifest it carries, that long paths,
// UTF-8 and each monitor's scale are its to use.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The manifest Windows reads when it starts `program`; empty for none.
std::string manifestOf(const wchar_t *program)
{
    HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        if (HGLOBAL loaded = LoadResource(module, found))
            text.assign(static_cast<const char *>(LockResource(loaded)), SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

TEST(ProgramManifest, EveryProgramIsLongPathAwareInUtf8AndPerMonitorScale)
{
    for (const wchar_t *program : {QUILLMOOR_EDITOR, QUILLMOOR_CLI, QUILLMOOR_TOOL}) {
        SCOPED_TRACE(testing::Message() << std::wstring(program).c_str());
        const std::string manifest = manifestOf(program);
        ASSERT_FALSE(manifest.empty());
        EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos);
        EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos);
        EXPECT_NE(manifest.find(">PerMonitorV2</dpiAwareness>"), std::string::npos);
    }
}

} // namespace
