# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS):
# adds the libraries dpkg-shlibdeps finds for the program and its module to
# the dependencies CPACK_DEBIAN_PACKAGE_DEPENDS names, as CPack would itself.

set(binaries)
foreach(file IN LISTS CPACK_TESSALY_ELF_FILES)
    list(APPEND binaries "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${file}")
endforeach()

# dpkg-shlibdeps reads a source package's control file; an empty one will
# do, in a folder of its own beside the staged tree.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            dpkg-shlibdeps --ignore-missing-info -O ${binaries}
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE found ERROR_VARIABLE complaints RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${work}")
if(failed OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies:\n${found}${complaints}")
endif()
if(complaints)
    message(WARNING "dpkg-shlibdeps: ${complaints}")
endif()
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
