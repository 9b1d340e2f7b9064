# Windows builds: what the tests need there. Every test source builds for
# Windows; what a test cannot do on Windows it skips there, saying why.

include(${CMAKE_CURRENT_LIST_DIR}/WindowsTestPaths.cmake)

# The stand-in for the compression tool that the tests' fixture puts in its
# place on Windows (tests/support/FakeTool.cpp), beside the real tool.
add_executable(FakeTool ${PROJECT_SOURCE_DIR}/tests/support/FakeTool.cpp)
target_link_options(FakeTool PRIVATE -municode -static)
set_target_properties(FakeTool PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:zlibtool>)
