# The Debian package and a tarball of the runnable folder (`make package`).
#
# The package puts the runnable folder, exactly as `cmake --install` lays it
# out, under /usr/lib/quillmoor/, and around it what a desktop expects:
#   /usr/bin/quillmoor (and quillmoor-cli)    links into the program's folder
#   /usr/share/applications/                  the desktop entry
#   /usr/share/metainfo/                      the AppStream metainfo
#   /usr/share/mime/packages/                 the relink file's MIME type
#   /usr/share/icons/hicolor/NxN/apps/        the icon at each size drawn
#   /usr/share/man/man1/, /usr/share/doc/     manual page, copyright, changelog
#   /usr/share/lintian/overrides/             what lintian cannot tell on its own
# These go in the "desktop" component, which a plain `cmake --install`
# leaves out, so the runnable folder of `make build` holds nothing new.
if(QUILLMOOR_WITH_QT AND WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()
if(NOT QUILLMOOR_WITH_QT OR NOT UNIX)
    return()
endif()

set(QUILLMOOR_DESKTOP_ID org.example.quillmoor)
set(QUILLMOOR_PROGRAM_FOLDER lib/quillmoor)
set(desktopSource ${PROJECT_SOURCE_DIR}/install/desktop)
set(packageStage ${PROJECT_BINARY_DIR}/package-files)

install(FILES ${desktopSource}/${QUILLMOOR_DESKTOP_ID}.desktop
    DESTINATION share/applications COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${desktopSource}/${QUILLMOOR_DESKTOP_ID}.metainfo.xml
    DESTINATION share/metainfo COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${desktopSource}/${QUILLMOOR_DESKTOP_ID}.mime.xml
    DESTINATION share/mime/packages RENAME quillmoor.xml COMPONENT desktop EXCLUDE_FROM_ALL)
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/main/art/icon-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quillmoor.png
        COMPONENT desktop EXCLUDE_FROM_ALL)
endforeach()

# Relative links, so that the package can be unpacked anywhere.
set(commands quillmoor)
if(TARGET quillmoor-cli)
    list(APPEND commands quillmoor-cli)
endif()
file(MAKE_DIRECTORY ${packageStage}/bin)
foreach(command IN LISTS commands)
    file(CREATE_LINK ../${QUILLMOOR_PROGRAM_FOLDER}/${command} ${packageStage}/bin/${command} SYMBOLIC)
    install(FILES ${packageStage}/bin/${command} DESTINATION bin COMPONENT desktop EXCLUDE_FROM_ALL)
endforeach()

# Debian wants the manual pages and the changelog compressed at the best
# level without a time stamp, so that the package builds the same each time.
list(TRANSFORM commands APPEND .1 OUTPUT_VARIABLE manualPages)
foreach(document IN LISTS manualPages ITEMS changelog)
    execute_process(COMMAND gzip -9nc ${desktopSource}/${document}
        OUTPUT_FILE ${packageStage}/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${desktopSource}/${document})
endforeach()
list(TRANSFORM manualPages PREPEND ${packageStage}/)
list(TRANSFORM manualPages APPEND .gz)
install(FILES ${manualPages} DESTINATION share/man/man1 COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${desktopSource}/copyright ${packageStage}/changelog.gz
    DESTINATION share/doc/quillmoor COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${desktopSource}/quillmoor.lintian-overrides
    DESTINATION share/lintian/overrides RENAME quillmoor COMPONENT desktop EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VENDOR "Quillmoor developers")
set(CPACK_PACKAGE_CONTACT "Quillmoor developers <quillmoor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the commentary relink table of a football game")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillmoor edits the commentary relink table of a football video game: the table\n"
    "that tells the game, for each team ID, which recorded sounds name that team in\n"
    "the commentary. Open the table's compressed file, pick teams by name, change\n"
    "their relink values, add records for new team IDs and save the table back over\n"
    "the same file.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/quillmoor)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations of the standard buttons and dialogs, and a font with
# Arial's metrics, which the main window's fixed-size form is laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Per generator (cmake/PackagingGenerators.cmake): the .deb holds both parts
# under /usr; the tarball only the runnable folder, at its top.
set(CPACK_QUILLMOOR_PROGRAM_PROJECT "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified")
set(CPACK_QUILLMOOR_DESKTOP_PROJECT "${PROJECT_BINARY_DIR};${PROJECT_NAME};desktop")
set(CPACK_QUILLMOOR_PROGRAM_FOLDER ${QUILLMOOR_PROGRAM_FOLDER})
string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" system)
set(CPACK_QUILLMOOR_TARBALL_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${system})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingGenerators.cmake)
include(CPack)
