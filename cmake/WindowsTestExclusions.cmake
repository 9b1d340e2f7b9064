# Windows builds: the test sources that use POSIX-only calls and do not
# compile for Windows yet, left out of their test programs so that the rest
# of each program builds and runs. Each entry goes once its source has a
# Windows form or skips there with a reason; CTest still lists a program
# left out whole, as not built.

# quillmoor_windows_leave_out(TARGET REASON [SOURCE...]): leaves SOURCE out
# of the test program TARGET, or the whole program when no SOURCE is given.
function(quillmoor_windows_leave_out target reason)
    if(NOT TARGET ${target})
        return()
    endif()
    if(ARGN)
        get_target_property(sources ${target} SOURCES)
        list(REMOVE_ITEM sources ${ARGN})
        set_property(TARGET ${target} PROPERTY SOURCES ${sources})
        list(JOIN ARGN ", " names)
        message(STATUS "Windows: ${target} is built without ${names} (${reason})")
    else()
        set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL TRUE)
        message(STATUS "Windows: ${target} is not built (${reason})")
    endif()
endfunction()

quillmoor_windows_leave_out(document_tests "utimensat, chmod, link"
    SaveReplacementTest.cpp WorkAreaTest.cpp)

include(${CMAKE_CURRENT_LIST_DIR}/WindowsTestPaths.cmake)

# The stand-in for the compression tool that the tests' fixture puts in its
# place on Windows (tests/support/FakeTool.cpp), beside the real tool.
add_executable(FakeTool ${PROJECT_SOURCE_DIR}/tests/support/FakeTool.cpp)
target_link_options(FakeTool PRIVATE -municode -static)
set_target_properties(FakeTool PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:zlibtool>)
