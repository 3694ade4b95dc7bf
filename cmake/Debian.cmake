# The Debian packages, one per component: the library, its development files, the print
# driver (no Qt, for print servers) and the desktop tools. Each holds its copyright file
# and changelog; the library its shlibs and ldconfig trigger; the driver the scripts
# that make and, on purge, remove the cache root.
set(PYM_DEBIAN_RELEASE 1)
set(PYM_DEBIAN_VERSION ${PROJECT_VERSION}-${PYM_DEBIAN_RELEASE})
set(pym_debian_source ${CMAKE_SOURCE_DIR}/cmake/debian)
set(pym_debian_out ${CMAKE_BINARY_DIR}/debian)

set(pym_package_library libpym6spapi${PROJECT_VERSION_MAJOR})
set(pym_package_development libpym6spapi-dev)
set(pym_package_driver printer-driver-pym6sp)
set(pym_package_tools pym6sp-tools)

# Copyright file, changelog and lintian overrides of each package.
foreach(component library development driver tools)
  set(package ${pym_package_${component}})
  set(doc ${pym_debian_out}/${package})
  file(MAKE_DIRECTORY ${doc})
  set(PYM_DEBIAN_PACKAGE ${package})
  configure_file(${pym_debian_source}/changelog.in ${doc}/changelog.Debian @ONLY)
  execute_process(COMMAND gzip -9n -c INPUT_FILE ${doc}/changelog.Debian
    OUTPUT_FILE ${doc}/changelog.Debian.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${pym_debian_source}/copyright ${doc}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ COMPONENT ${component})
  if(EXISTS ${pym_debian_source}/${component}.lintian-overrides)
    install(FILES ${pym_debian_source}/${component}.lintian-overrides
      DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${package}
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ COMPONENT ${component})
  endif()
endforeach()

# The library's shlibs and ldconfig trigger. CPack gives a library below /usr/lib
# maintainer scripts that call ldconfig unless the package has its own, so it has.
file(WRITE ${pym_debian_out}/library/shlibs
  "libPYM6SPApi ${PROJECT_VERSION_MAJOR} ${pym_package_library} (>= ${PROJECT_VERSION})\n")
configure_file(${pym_debian_source}/library.triggers ${pym_debian_out}/library/triggers COPYONLY)
foreach(script postinst postrm)
  configure_file(${pym_debian_source}/library.maintscript ${pym_debian_out}/library/${script} COPYONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()

configure_file(${pym_debian_source}/driver.postinst.in ${pym_debian_out}/driver/postinst @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${pym_debian_source}/driver.postrm.in ${pym_debian_out}/driver/postrm @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL library development driver tools)
set(CPACK_PACKAGE_NAME pym6sp)
set(CPACK_PACKAGE_VENDOR Tessary)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tessary driver team <driver@tessary.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PYM_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# PdeHost's panels are a library of its own package, in its private folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/pde)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${pym_package_library})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${pym_debian_out}/library/shlibs ${pym_debian_out}/library/triggers
  ${pym_debian_out}/library/postinst ${pym_debian_out}/library/postrm)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION "print API library of the PYM-6 Extra Colors printers
libPYM6SPApi is the C interface through which applications print RGB and
RGBA images and job files on the PYM-6 Extra Colors ORGR direct-to-garment
printers (white, CMYK and the special inks OR and GR), run the job-file
tools, and read printer status, settings and logs over USB and the network.
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${pym_package_development})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${pym_package_library} (= ${PYM_DEBIAN_VERSION})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "print API library of the PYM-6 Extra Colors printers (development files)
libPYM6SPApi is the C interface through which applications print RGB and
RGBA images and job files on the PYM-6 Extra Colors ORGR direct-to-garment
printers, run the job-file tools and read printer status and logs.
.
This package holds what building an application against it needs: the
header PYM6SPApi.h, the link to the library and the pkg-config file
PYM6SPApi.pc.")

set(CPACK_DEBIAN_DRIVER_PACKAGE_NAME ${pym_package_driver})
set(CPACK_DEBIAN_DRIVER_PACKAGE_SECTION text)
# The filter reads the temporary image files that the library writes.
set(CPACK_DEBIAN_DRIVER_PACKAGE_DEPENDS "cups, cups-filters, ${pym_package_library} (= ${PYM_DEBIAN_VERSION})")
set(CPACK_DEBIAN_DRIVER_PACKAGE_CONTROL_EXTRA ${pym_debian_out}/driver/postinst ${pym_debian_out}/driver/postrm)
set(CPACK_COMPONENT_DRIVER_DESCRIPTION "printer driver for the PYM-6 Extra Colors printers
The print system's driver of the PYM-6 Extra Colors ORGR direct-to-garment
printers (white, CMYK and the special inks OR and GR): the raster filter
that turns pages into the printers' job files, the PPD that print queues
are made from, the colour tables and settings of the driver folder, and
the udev rule that gives the USB printers to the print system and the
desktop's user.
.
It needs no desktop: a print server installs it alone.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME ${pym_package_tools})
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${pym_package_driver} (= ${PYM_DEBIAN_VERSION}), xdg-utils")
# The viewer's autostart entry is the one file in /etc: the admin may change it.
configure_file(${pym_debian_source}/tools.conffiles ${pym_debian_out}/tools/conffiles COPYONLY)
set(CPACK_DEBIAN_TOOLS_PACKAGE_CONTROL_EXTRA ${pym_debian_out}/tools/conffiles)
set(CPACK_COMPONENT_TOOLS_DESCRIPTION "desktop tools for the PYM-6 Extra Colors printers
The operator's programs for the PYM-6 Extra Colors ORGR direct-to-garment
printers:
 - MaintenanceTool: adjustments with their check patterns, schedules,
   printer clock, IP address, printer log and head serial numbers;
 - FirmwareUpdater: checks a firmware file and updates the printer;
 - PYM6SPFileViewer: shows job files, sends them to a printer and opens
   the jobs of file-output queues;
 - PdeHost: the driver's print-dialog panels for a print queue;
 - UsefulLauncher: the help pages in the user's language.")

include(CPack)
