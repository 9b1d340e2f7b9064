# The program's sound code without the sound plugin, for a build with
# QUILLMOOR_WITH_SOUND_PLUGIN off (Windows without Qt Multimedia and FFmpeg
# for mingw-w64): the Qt-Core parts of sound/CMakeLists.txt that the program
# links, the same sources, and none of what needs Qt Multimedia or FFmpeg
# (decoding, the commentary pipeline, the plugin). The program then finds no
# plugin in plugins/ and says that sound support is missing.
#
# Keep the target below as sound/CMakeLists.txt has them, until it
# leaves out its Qt Multimedia and FFmpeg parts itself when the option is off.

if(QUILLMOOR_WITH_TESTS)
    message(FATAL_ERROR
        "The sound tests (tests/sound, tests/ui/sound) build the decoder, the commentary pipeline "
        "and the plugin: a build without the sound plugin needs -DQUILLMOOR_WITH_TESTS=OFF.")
endif()

set(quillmoor_sound_dir ${PROJECT_SOURCE_DIR}/sound)

# sound_files is defined in sound/SoundLibraries.cmake.
add_library(sound STATIC
    ${quillmoor_sound_dir}/CommentaryPlayer.cpp
    ${quillmoor_sound_dir}/SoundPluginLoader.cpp
    ${quillmoor_sound_dir}/folder/CommentaryFolder.cpp
    ${quillmoor_sound_dir}/folder/CommentaryFolderSettings.cpp
    ${quillmoor_sound_dir}/folder/SoundNumbers.cpp
)
target_include_directories(sound PUBLIC ${quillmoor_sound_dir} ${quillmoor_sound_dir}/folder
                                        ${quillmoor_sound_dir}/encode)
target_link_libraries(sound PUBLIC Qt6::Core sound_files PRIVATE native_path settings)
