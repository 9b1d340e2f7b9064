# The Windows packages (`make windows-package`): the runnable folder as a
# portable .zip and an NSIS installer, both named with the version and
# win64. The folder is what `cmake --install` lays out (the programs,
# zlib\zlibtool.exe, zlib\temp\, cfg\Teams.cfg, resources\, plugins\ with
# the sound plugin) and beside it the DLLs those programs load: Qt's, by the
# rules windeployqt follows for the modules they link (the platform plugin,
# the style, the image formats; for Qt Multimedia its Windows backend, and
# for Qt Network its TLS backends), the C++ runtime's and FFmpeg's.
#
# The installer goes under Program Files with a Start-menu entry, offers
# Quillmoor under "Open with" for .bin files, takes /S for a silent install
# and uninstall, and its uninstaller removes everything it installed.

set(qt_prefix ${QT6_INSTALL_PREFIX})
# MinGW's C++ runtime; an MSVC build leaves the libraries to windeployqt.
if(NOT MINGW)
    set(quillmoor_runtime_dlls)
else()
    set(quillmoor_runtime_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
endif()
foreach(dll IN LISTS quillmoor_runtime_dlls)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        find_file(found_${dll} ${dll} PATHS /usr/${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32/lib NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
        set(found ${found_${dll}})
    endif()
    if(NOT EXISTS "${found}")
        message(FATAL_ERROR "Windows packages: ${dll} of the C++ runtime was not found")
    endif()
    install(FILES ${found} DESTINATION .)
endforeach()

set(qt_modules Core Gui Widgets)
set(qt_plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll
    imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll)
if(TARGET quillmoor_sound)
    list(APPEND qt_modules Multimedia Network)
    list(APPEND qt_plugins multimedia/windowsmediaplugin.dll
        tls/qschannelbackend.dll tls/qcertonlybackend.dll)
    foreach(root IN LISTS QUILLMOOR_TARGET_PREFIX_PATH)
        file(GLOB ffmpeg_dlls ${root}/bin/*.dll)
        install(FILES ${ffmpeg_dlls} DESTINATION .)
    endforeach()
endif()
foreach(module IN LISTS qt_modules)
    install(FILES ${qt_prefix}/bin/Qt6${module}.dll DESTINATION .)
endforeach()
foreach(plugin IN LISTS qt_plugins)
    get_filename_component(folder ${plugin} DIRECTORY)
    install(FILES ${qt_prefix}/plugins/${plugin} DESTINATION ${folder})
endforeach()
# The mingw-w64 zlib the Qt libraries were linked with.
find_file(quillmoor_zlib_dll zlib1.dll PATHS /usr/${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32/lib
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(quillmoor_zlib_dll)
    install(FILES ${quillmoor_zlib_dll} DESTINATION .)
endif()

# The libraries come unstripped from their builds; the programs are
# stripped by CPack.
install(CODE "
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll IN LISTS dlls)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VENDOR "Quillmoor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the commentary relink table of a football game")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/quillmoor)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillmoor)
set(CPACK_PACKAGE_FILE_NAME quillmoor-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_EXECUTABLES quillmoor Quillmoor)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/install/desktop/copyright)

set(CPACK_NSIS_PACKAGE_NAME Quillmoor)
set(CPACK_NSIS_DISPLAY_NAME Quillmoor)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME quillmoor.exe)
# The programs lie in the install folder itself, not in CPack's default bin\:
# the Start-menu entry and the finish page's "Run Quillmoor" point there.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN quillmoor.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# "Open with" for .bin files: the program's own entry under Applications and
# a place in .bin's list, both gone with the uninstaller.
set(quillmoor_open_key "Software\\\\Classes\\\\Applications\\\\quillmoor.exe")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX '${quillmoor_open_key}' 'FriendlyAppName' 'Quillmoor'
  WriteRegStr SHCTX '${quillmoor_open_key}\\\\SupportedTypes' '.bin' ''
  WriteRegStr SHCTX '${quillmoor_open_key}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\quillmoor.exe\\\" \\\"%1\\\"'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\.bin\\\\OpenWithList\\\\quillmoor.exe' '' ''
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX '${quillmoor_open_key}'
  DeleteRegKey SHCTX 'Software\\\\Classes\\\\.bin\\\\OpenWithList\\\\quillmoor.exe'
  RMDir '$INSTDIR\\\\zlib\\\\temp'
")
# A 64-bit Unicode installer (a 32-bit one would not run where only 64-bit
# Windows programs run): CMake's own template for NSIS, with the target set
# before anything else of the script.
# (After its first line, a comment that opens with the file's byte-order mark.)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in quillmoor_nsis_template)
string(FIND "${quillmoor_nsis_template}" "\n" quillmoor_first_line_end)
math(EXPR quillmoor_rest_start "${quillmoor_first_line_end} + 1")
string(SUBSTRING "${quillmoor_nsis_template}" 0 ${quillmoor_rest_start} quillmoor_first_line)
string(SUBSTRING "${quillmoor_nsis_template}" ${quillmoor_rest_start} -1 quillmoor_rest)
file(WRITE ${CMAKE_BINARY_DIR}/nsis-template/NSIS.template.in
     "${quillmoor_first_line}  Target amd64-unicode\n${quillmoor_rest}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis-template)
include(CPack)
