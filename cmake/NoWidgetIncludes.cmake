# Fails when a source of a layer below the windows includes a header of Qt's
# widgets by its module path (<QtWidgets/...>), which Qt Core's include
# folder would let through; the bare names (<QWidget>) fail to build there.
#   cmake -DROOT=SOURCE-DIR -P NoWidgetIncludes.cmake
set(found "")
foreach(folder IN ITEMS document model recovery settings sound platform)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    # The windows' part of platform may.
    list(FILTER sources EXCLUDE REGEX "/platform/widgets/")
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]QtWidgets/")
        if(lines)
            list(APPEND found "${source}: ${lines}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" found)
    message(FATAL_ERROR "Widgets included below the windows:\n${found}")
endif()
