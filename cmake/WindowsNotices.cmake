# The licence texts the Windows packages carry, from WindowsPackaging.cmake:
# Quillmoor's own LICENSE.txt (the installer's licence page too) and
# NOTICES.txt, which lists each library shipped beside the programs with its
# version, its licence, the Debian source package it was built from and how
# it was built (options, patches); and in licenses\ the texts they name:
# the GNU licences and the copyright files of the libraries' packages.
#
# Sets QUILLMOOR_WINDOWS_LICENSE, the LICENSE.txt written (CRLF, for
# Notepad and the installer alike).

set(notices_out ${PROJECT_BINARY_DIR}/windows-notices)
set(notices_in ${PROJECT_SOURCE_DIR}/install/windows)

# The source package and version a Debian binary package was built from.
function(quillmoor_debian_source out package)
    execute_process(COMMAND dpkg-query -W -f=\${source:Package}\ \${source:Version} ${package}
        OUTPUT_VARIABLE found RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR found STREQUAL "")
        message(FATAL_ERROR "Windows packages: no Debian package ${package} to name the source of")
    endif()
    string(REGEX REPLACE "^[^ ]+ " "" found "${found}")
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The configure options a build script in scripts/ gives, one a line,
# indented for NOTICES.txt.
function(quillmoor_build_options out script)
    file(READ ${PROJECT_SOURCE_DIR}/scripts/${script} text)
    if(NOT text MATCHES "\noptions=\"([^\"]*)\"")
        message(FATAL_ERROR "Windows packages: scripts/${script} names no options")
    endif()
    string(REPLACE "\n" "\n            " options "${CMAKE_MATCH_1}")
    set(${out} "            ${options}\n" PARENT_SCOPE)
endfunction()

# A licence text of the system's, copied into licenses\ as NAME.
function(quillmoor_ship_licence from name)
    if(NOT EXISTS ${from})
        message(FATAL_ERROR "Windows packages: no ${from} to ship as licenses\\${name}")
    endif()
    configure_file(${from} ${notices_out}/licenses/${name} COPYONLY)
endfunction()

quillmoor_ship_licence(/usr/share/common-licenses/GPL-3 GPL-3.txt)
quillmoor_ship_licence(/usr/share/common-licenses/LGPL-3 LGPL-3.txt)
quillmoor_ship_licence(/usr/share/doc/qt6-base-dev/copyright qt6-base.copyright.txt)
quillmoor_ship_licence(/usr/share/doc/libz-mingw-w64/copyright zlib.copyright.txt)
quillmoor_ship_licence(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright gcc-runtime.copyright.txt)
quillmoor_ship_licence(/usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64.copyright.txt)

set(QUILLMOOR_QT_VERSION ${Qt6Core_VERSION})
quillmoor_debian_source(QUILLMOOR_QT_BASE_SOURCE qt6-base-dev)
quillmoor_debian_source(QUILLMOOR_ZLIB_SOURCE libz-mingw-w64)
quillmoor_debian_source(QUILLMOOR_GCC_SOURCE gcc-mingw-w64-x86-64-posix-runtime)
quillmoor_debian_source(QUILLMOOR_MINGW_SOURCE mingw-w64-x86-64-dev)
quillmoor_build_options(QUILLMOOR_QT_OPTIONS build-qt-mingw.sh)
set(QUILLMOOR_QT_SOUND_MODULES "")
set(QUILLMOOR_QT_SOUND_PLUGINS "")
set(QUILLMOOR_QT_SOUND_COPYRIGHT "")
set(QUILLMOOR_QT_SOUND_SOURCE "")
set(QUILLMOOR_QT_SOUND_CHANGES "")
set(QUILLMOOR_FFMPEG_NOTICE "")
if(TARGET quillmoor_sound)
    quillmoor_ship_licence(/usr/share/common-licenses/LGPL-2.1 LGPL-2.1.txt)
    quillmoor_ship_licence(/usr/share/doc/qt6-multimedia-dev/copyright qt6-multimedia.copyright.txt)
    quillmoor_ship_licence(/usr/share/doc/libavformat-dev/copyright ffmpeg.copyright.txt)
    set(QUILLMOOR_QT_SOUND_MODULES ", Qt Network, Qt Multimedia")
    set(QUILLMOOR_QT_SOUND_PLUGINS ", multimedia\\, tls\\")
    set(QUILLMOOR_QT_SOUND_COPYRIGHT "\n            and licenses\\qt6-multimedia.copyright.txt")
    quillmoor_debian_source(multimedia_source qt6-multimedia-dev)
    set(QUILLMOOR_QT_SOUND_SOURCE ",\n            qt6-multimedia ${multimedia_source}")
    quillmoor_build_options(multimedia_options build-qt-multimedia-mingw.sh)
    string(REPLACE "$sysroot" "/usr/x86_64-w64-mingw32" multimedia_options "${multimedia_options}")
    file(GLOB patches ${PROJECT_SOURCE_DIR}/scripts/patches/qt6-multimedia/*.patch)
    set(patch_names "")
    foreach(patch IN LISTS patches)
        get_filename_component(name ${patch} NAME)
        configure_file(${patch} ${notices_out}/licenses/patches/qt6-multimedia/${name} COPYONLY)
        string(APPEND patch_names "            licenses\\patches\\qt6-multimedia\\${name}\n")
    endforeach()
    set(QUILLMOOR_QT_SOUND_CHANGES
        "            Qt Multimedia with these options:\n${multimedia_options}            and these patches, shipped here:\n${patch_names}")

    set(ffmpeg_version "")
    foreach(root IN LISTS QUILLMOOR_TARGET_PREFIX_PATH)
        if(EXISTS ${root}/include/libavutil/ffversion.h)
            file(STRINGS ${root}/include/libavutil/ffversion.h line REGEX "FFMPEG_VERSION \"")
            string(REGEX REPLACE ".*FFMPEG_VERSION \"([^\"]*)\".*" "\\1" ffmpeg_version "${line}")
        endif()
    endforeach()
    if(ffmpeg_version STREQUAL "")
        message(FATAL_ERROR "Windows packages: the version of the FFmpeg shipped is not known")
    endif()
    quillmoor_debian_source(ffmpeg_source libavformat-dev)
    quillmoor_build_options(ffmpeg_options build-ffmpeg-mingw.sh)
    string(REGEX REPLACE "\\$cross-?" "x86_64-w64-mingw32-" ffmpeg_options "${ffmpeg_options}")
    set(QUILLMOOR_FFMPEG_NOTICE "
FFmpeg ${ffmpeg_version} (avcodec, avformat, avutil, swresample)
  Files:    avcodec-*.dll, avformat-*.dll, avutil-*.dll, swresample-*.dll
  Licence:  GNU Lesser General Public License version 2.1 or later
            (licenses\\LGPL-2.1.txt, licenses\\ffmpeg.copyright.txt)
  Source:   Debian source package ffmpeg ${ffmpeg_source}
            upstream: https://ffmpeg.org/releases/
  Changes:  none to the source; built for 64-bit Windows, the ADX demuxer
            and decoder only, with these options:
${ffmpeg_options}")
endif()

configure_file(${notices_in}/NOTICES.txt.in ${notices_out}/NOTICES.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${notices_in}/LICENSE.txt ${notices_out}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
set(QUILLMOOR_WINDOWS_LICENSE ${notices_out}/LICENSE.txt)

install(FILES ${notices_out}/LICENSE.txt ${notices_out}/NOTICES.txt DESTINATION .)
install(DIRECTORY ${notices_out}/licenses DESTINATION .)
