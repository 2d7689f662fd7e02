# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS)
# and CPACK_STRIP_FILES has taken out their symbols: the toolchain's notes in
# the program and its module (.comment, .note) go too, as Debian strips them.
foreach(file IN LISTS CPACK_TESSALY_ELF_FILES)
    set(path "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${file}")
    execute_process(
        COMMAND "${CPACK_TESSALY_STRIP}" --remove-section=.comment --remove-section=.note "${path}"
        RESULT_VARIABLE failed ERROR_VARIABLE complaints)
    if(failed)
        message(FATAL_ERROR "${CPACK_TESSALY_STRIP} could not strip ${path}:\n${complaints}")
    endif()
endforeach()
