# What goes beside the program: the install prefix is the program's folder.
#   quillmoor(.exe)        the editor
#   quillmoor-cli(.exe)    the command-line companion (tools/cli)
#   zlib/zlibtool(.exe)    the compression tool
#   zlib/temp/             the empty work folder
#   cfg/Teams.cfg          the team list
#   resources/*.wav        the buttons' sounds
#   translations/*.qm      the program's translations (translations/CMakeLists.txt),
#   translations/*.sha256  each with its digest
install(FILES ${PROJECT_SOURCE_DIR}/install/cfg/Teams.cfg DESTINATION cfg)
install(FILES
    ${PROJECT_SOURCE_DIR}/install/resources/click.wav
    ${PROJECT_SOURCE_DIR}/install/resources/over.wav
    DESTINATION resources)
install(DIRECTORY DESTINATION zlib/temp)
