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
# The values reach the NSIS script as written here, quotes and backslashes too.
set(CPACK_VERBATIM_VARIABLES ON)
# LICENSE.txt, NOTICES.txt and licenses\ in the folder; the installer's
# licence page shows LICENSE.txt.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsNotices.cmake)
set(CPACK_RESOURCE_FILE_LICENSE ${QUILLMOOR_WINDOWS_LICENSE})

set(CPACK_NSIS_PACKAGE_NAME Quillmoor)
set(CPACK_NSIS_DISPLAY_NAME Quillmoor)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME quillmoor.exe)
# The programs lie in the install folder itself, not in CPack's default bin\:
# the Start-menu entry and the finish page's "Run Quillmoor" point there.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN quillmoor.exe)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The rest is install/windows/installer.nsh: before the files go in, the
# editor must be closed and the install the registration names (in any
# folder) is removed by its own uninstaller, which replaces the template's
# question; after them, "Open with" for .bin files, the desktop shortcut
# when ticked and the size. The uninstaller waits for the editor to close,
# fails without success over any file it could not remove, and removes the
# registration only when it is the registered one.
set(quillmoor_uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillmoor")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quillmoor)
set(CPACK_NSIS_DEFINES "
  !define QUILLMOOR_MUTEX \"${QUILLMOOR_RUNNING_MUTEX}\"
  !define QUILLMOOR_UNINSTALL_KEY \"${quillmoor_uninstall_key}\"")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  Call QuillmoorAwaitClosed
  Call QuillmoorRemoveEarlier
  SetOutPath \"$INSTDIR\"")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Call QuillmoorRegister")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Call un.QuillmoorUnregister")

# A 64-bit Unicode installer (a 32-bit one would not run where only 64-bit
# Windows programs run): CMake's own template for NSIS, with the target set
# before anything else of the script (after its first line, a comment that
# opens with the file's byte-order mark), and these changes:
#  - installer.nsh comes in after the languages, whose strings it uses;
#  - a components page, for the desktop shortcut;
#  - after the files' removal, a file that could not be removed fails the
#    uninstall (exit code 2) with the registration and the uninstaller kept;
#  - the registration is removed only by the registered uninstaller.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in quillmoor_nsis_template)
function(quillmoor_patch_template anchor replacement)
    string(FIND "${quillmoor_nsis_template}" "${anchor}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Windows packages: CMake's NSIS template has no \"${anchor}\" to change")
    endif()
    string(REPLACE "${anchor}" "${replacement}" patched "${quillmoor_nsis_template}")
    set(quillmoor_nsis_template "${patched}" PARENT_SCOPE)
endfunction()
quillmoor_patch_template("\n;--------------------------------\n; You must define these values\n"
    "\n  Target amd64-unicode\n;--------------------------------\n; You must define these values\n")
quillmoor_patch_template("  !insertmacro MUI_LANGUAGE \"Welsh\"\n"
    "  !insertmacro MUI_LANGUAGE \"Welsh\"\n  !include /CHARSET=UTF8 \"${PROJECT_SOURCE_DIR}/install/windows/installer.nsh\"\n")
quillmoor_patch_template("@CPACK_NSIS_PAGE_COMPONENTS@" "!insertmacro MUI_PAGE_COMPONENTS")
quillmoor_patch_template("@CPACK_NSIS_DELETE_FILES@\n" "@CPACK_NSIS_DELETE_FILES@
  IfErrors 0 quillmoor_files_removed
    MessageBox MB_OK|MB_ICONSTOP \"$(QuillmoorFilesLeft)\" /SD IDOK
    SetErrorLevel 2
    Abort \"$(QuillmoorFilesLeft)\"
  quillmoor_files_removed:
")
quillmoor_patch_template("  DeleteRegKey SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n"
    "  RMDir \"$INSTDIR\"\n  StrCmp $QUILLMOOR_REGISTERED 1 0 quillmoor_not_registered\n  DeleteRegKey SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n")
quillmoor_patch_template("  Push $INSTDIR\\bin\n  StrCmp $DO_NOT_ADD_TO_PATH_"
    "  quillmoor_not_registered:\n  Push $INSTDIR\\bin\n  StrCmp $DO_NOT_ADD_TO_PATH_")
file(WRITE ${CMAKE_BINARY_DIR}/nsis-template/NSIS.template.in "${quillmoor_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis-template)
include(CPack)
