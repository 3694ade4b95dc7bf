# Installation as the print system expects it, and the Debian package of the same.
# The filter and the PPD go where the scheduler and its driver list look, whatever the
# prefix; the library, its header and its pkg-config file go below the prefix.
include(GNUInstallDirs)

find_program(PYM_CUPS_CONFIG cups-config)
set(pym_serverbin /usr/lib/cups)
if(PYM_CUPS_CONFIG)
  execute_process(COMMAND ${PYM_CUPS_CONFIG} --serverbin OUTPUT_VARIABLE pym_serverbin
    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(PYM_CUPS_FILTER_DIR "${pym_serverbin}/filter" CACHE PATH "Where installing puts RasterFilter")
set(PYM_PPD_INSTALL_DIR "/usr/share/ppd/tessary" CACHE PATH "Where installing puts the driver's PPD")

set_target_properties(PYM6SPApi PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  PUBLIC_HEADER ${CMAKE_SOURCE_DIR}/include/PYM6SPApi.h)
install(TARGETS PYM6SPApi LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The pkg-config file finds the prefix from its own place, so the package may move it.
file(RELATIVE_PATH pym_pc_to_prefix /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
configure_file(${CMAKE_SOURCE_DIR}/cmake/PYM6SPApi.pc.in ${CMAKE_BINARY_DIR}/PYM6SPApi.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/PYM6SPApi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pym6sp-driver)
set(CPACK_PACKAGE_VENDOR Tessary)
set(CPACK_PACKAGE_CONTACT "Tessary driver team <driver@tessary.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Driver of the PYM-6 Extra Colors printers: print filter, PPD, print library")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The print system's image and PDF filters turn pictures and documents into raster.
set(CPACK_DEBIAN_PACKAGE_DEPENDS cups-filters)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups)
set(CPACK_STRIP_FILES ON)
# Directories of the driver and cache folders keep the modes the install gave them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

# pym_install_private_program(<target>): the program goes into the private folder
# lib/pym6sp/bin, beside what it finds from its own path (Resources/, ../Useful/), and a
# link in bin/ puts it on the path (the program's own path follows the link).
set(PYM_PRIVATE_DIR ${CMAKE_INSTALL_LIBDIR}/pym6sp)
function(pym_install_private_program target)
  install(TARGETS ${target} DESTINATION ${PYM_PRIVATE_DIR}/bin)
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${PYM_PRIVATE_DIR}/bin/${target}
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\" SYMBOLIC)")
endfunction()
