# The Qt-free sound libraries, included before the companion, which links
# the encoding one, and before sound/CMakeLists.txt, which builds the
# program's sound code and the plugin on them.
set(quillmoor_sound_dir ${CMAKE_CURRENT_LIST_DIR})

# Plain C++: sound file names, folder listing, bounded reading, and which
# numbers are free, shared or missing. Linked into the program and the plugin.
add_library(sound_files STATIC
    ${quillmoor_sound_dir}/files/SoundFileName.cpp
    ${quillmoor_sound_dir}/files/SoundFileReader.cpp
    ${quillmoor_sound_dir}/files/SoundFolder.cpp
    ${quillmoor_sound_dir}/files/SoundUsage.cpp
)
target_include_directories(sound_files PUBLIC ${quillmoor_sound_dir}/files)
target_link_libraries(sound_files PUBLIC core_user_file)
target_compile_features(sound_files PUBLIC cxx_std_20)
set_target_properties(sound_files PROPERTIES POSITION_INDEPENDENT_CODE ON)

# FFmpeg for the target: required with the sound plugin; without it (a
# Windows build with no FFmpeg for mingw-w64) there is no decoding or
# encoding, and the companion has no sound commands.
find_package(PkgConfig REQUIRED)
if(QUILLMOOR_WITH_SOUND_PLUGIN)
    pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
else()
    pkg_check_modules(FFMPEG QUIET IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
endif()
if(NOT FFMPEG_FOUND)
    return()
endif()

# ADX decoding with FFmpeg; only the plugin, the encoding library, the tests
# and the fuzzer link it.
add_library(sound_decode STATIC
    ${quillmoor_sound_dir}/decode/AdxDecoder.cpp
    ${quillmoor_sound_dir}/decode/AdxHeader.cpp
    ${quillmoor_sound_dir}/decode/MemoryIo.cpp
)
target_include_directories(sound_decode PUBLIC ${quillmoor_sound_dir}/decode)
target_link_libraries(sound_decode PUBLIC PkgConfig::FFMPEG)
target_compile_features(sound_decode PUBLIC cxx_std_20)
set_target_properties(sound_decode PROPERTIES POSITION_INDEPENDENT_CODE ON)

# Making a sound file into a commentary sound of a folder: decoding any
# audio file, shaping it (silence, loudness, fades), ADX encoding and the
# exclusive write, and checking that a folder's files decode. Qt-free, so
# that the companion links it as the plugin can; FFmpeg stays behind it.
add_library(sound_encode STATIC
    ${quillmoor_sound_dir}/encode/AdxEncoder.cpp
    ${quillmoor_sound_dir}/encode/FolderCheck.cpp
    ${quillmoor_sound_dir}/encode/FolderProfile.cpp
    ${quillmoor_sound_dir}/encode/InputDecoder.cpp
    ${quillmoor_sound_dir}/encode/LoudnessMeter.cpp
    ${quillmoor_sound_dir}/encode/NewFileWrite.cpp
    ${quillmoor_sound_dir}/encode/Resampling.cpp
    ${quillmoor_sound_dir}/encode/SoundAdding.cpp
    ${quillmoor_sound_dir}/encode/SoundShaping.cpp
)
target_include_directories(sound_encode PUBLIC ${quillmoor_sound_dir}/encode)
target_link_libraries(sound_encode PUBLIC sound_files sound_decode)
set_target_properties(sound_encode PROPERTIES POSITION_INDEPENDENT_CODE ON)
