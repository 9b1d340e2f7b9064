# Windows builds made on Linux, whose tests run under Wine: the paths of the
# build machine that the tests are compiled with (the tool, the child
# programs, the test data) start at its root, which a Windows program reads
# as the root of its current drive. Once a test changes its current folder
# to another drive (the editor's window goes to its program folder) they
# name nothing. Under Wine the build machine's root is the drive Z:, so they
# are given it.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

function(quillmoor_windows_test_paths directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(definitions ${target} COMPILE_DEFINITIONS)
        if(definitions)
            # NAME="/path" and NAME="$<TARGET_FILE...>" (a path of the build).
            list(TRANSFORM definitions REPLACE "^([A-Za-z0-9_]+)=\"(/|\\$<TARGET_)" "\\1=\"Z:\\2")
            set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS ${definitions})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        quillmoor_windows_test_paths(${subdirectory})
    endforeach()
endfunction()

quillmoor_windows_test_paths(${PROJECT_SOURCE_DIR}/tests)
