# quillmoor_windows_manifest(TARGET): on Windows, embeds the programs'
# manifest (install/windows/quillmoor.manifest: long paths, UTF-8, per-monitor
# DPI) into TARGET. Elsewhere it does nothing.
function(quillmoor_windows_manifest target)
    if(WIN32)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/install/windows/manifest.rc)
        set_property(SOURCE ${PROJECT_SOURCE_DIR}/install/windows/manifest.rc APPEND PROPERTY
            OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/install/windows/quillmoor.manifest)
    endif()
endfunction()
