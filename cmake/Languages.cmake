# The languages the editor and its companion are translated into, English
# being the source. Each entry: the code (translations/quillmoor_<code>.ts),
# the language's name in itself (the language menu) and the primary
# language ID Windows gives it (winnt.h's LANG_*; the companion's choice on
# Windows). A new language is an entry here and its .ts file, which holds
# the companion's texts too.
set(QUILLMOOR_LANGUAGE_TABLE
    "de|Deutsch|0x07"
    "es|Español|0x0a"
    "fr|Français|0x0c"
    "it|Italiano|0x10"
    "pl|Polski|0x15"
    "pt_BR|Português (Brasil)|0x16"
)

set(QUILLMOOR_LANGUAGES "")
set(quillmoor_language_entries "")
foreach(entry IN LISTS QUILLMOOR_LANGUAGE_TABLE)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 code)
    list(GET fields 1 name)
    list(GET fields 2 windowsId)
    list(APPEND QUILLMOOR_LANGUAGES ${code})
    string(APPEND quillmoor_language_entries "    {\"${code}\", \"${name}\", ${windowsId}},\n")
endforeach()
list(LENGTH QUILLMOOR_LANGUAGES quillmoor_language_count)

# A header every target may read, Qt-free, for the editor and the companion.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Languages.h.in
    ${PROJECT_BINARY_DIR}/generated/languages/Languages.h @ONLY)
add_library(languages INTERFACE)
target_include_directories(languages INTERFACE ${PROJECT_BINARY_DIR}/generated/languages)
