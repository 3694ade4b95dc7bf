# Installation as the print system expects it; cmake/Debian.cmake makes the Debian
# packages of the same. The filter and the PPD go where the scheduler and its driver list
# look, whatever the prefix; the library, its header and its pkg-config file go below the
# prefix, the library in the multiarch folder where the system has one.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib)")
endif()
include(GNUInstallDirs)

# What each install rule belongs to: the four Debian packages.
set(PYM_LIBRARY_COMPONENT library)
set(PYM_DEVELOPMENT_COMPONENT development)
set(PYM_DRIVER_COMPONENT driver)
set(PYM_TOOLS_COMPONENT tools)

# The driver and cache folders of an installed driver, as the code has them.
file(STRINGS ${CMAKE_SOURCE_DIR}/platform/install_paths.h pym_path_lines
  REGEX "^#define PYM_DEFAULT_[A-Z_]+ \"[^\"]+\"$")
foreach(line ${pym_path_lines})
  string(REGEX MATCH "^#define (PYM_DEFAULT_[A-Z_]+) \"([^\"]+)\"$" matched "${line}")
  set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
if(NOT PYM_DEFAULT_DRIVER_DIR OR NOT PYM_DEFAULT_CACHE_ROOT)
  message(FATAL_ERROR "platform/install_paths.h names no driver folder or cache root")
endif()
string(REGEX REPLACE "/$" "" pym_default_driver_dir ${PYM_DEFAULT_DRIVER_DIR})
set(PYM_DRIVER_INSTALL_DIR "${pym_default_driver_dir}" CACHE PATH
  "Where installing puts the driver folder (PYM6SP_DRIVER_DIR relocates it at run time)")
set(PYM_CACHE_ROOT_DIR "${PYM_DEFAULT_CACHE_ROOT}")
set(PYM_CACHE_INSTALL_DIR "${PYM_DEFAULT_CACHE_ROOT}com.tessary.pym6sp" CACHE PATH
  "Where installing creates the cache folder")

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
install(TARGETS PYM6SPApi
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${PYM_LIBRARY_COMPONENT}
    NAMELINK_COMPONENT ${PYM_DEVELOPMENT_COMPONENT}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT ${PYM_DEVELOPMENT_COMPONENT})

# The pkg-config file finds the prefix from its own place, so the package may move it.
file(RELATIVE_PATH pym_pc_to_prefix /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
configure_file(${CMAKE_SOURCE_DIR}/cmake/PYM6SPApi.pc.in ${CMAKE_BINARY_DIR}/PYM6SPApi.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/PYM6SPApi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT ${PYM_DEVELOPMENT_COMPONENT})

# The cache folder where the library, the filter and the viewer meet: open to every user
# without the sticky bit (the filter deletes the library's temporary files, the viewer
# the filter's job files); users without root cannot create it. A plain install makes it
# here; the package's postinst does (a folder open to all inside a package is refused).
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${PYM_CACHE_INSTALL_DIR}\")
  file(CHMOD \"\$ENV{DESTDIR}${PYM_CACHE_INSTALL_DIR}\" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)"
  COMPONENT machine)

# pym_install_private_program(<target> <summary>): the program goes into the private folder
# lib/<multiarch>/pym6sp/bin, beside what it finds from its own path (Resources/,
# ../Useful/), and a link in bin/ puts it on the path (the program's own path follows
# the link).
set(PYM_PRIVATE_DIR ${CMAKE_INSTALL_LIBDIR}/pym6sp)
function(pym_install_private_program target summary)
  install(TARGETS ${target} DESTINATION ${PYM_PRIVATE_DIR}/bin COMPONENT ${PYM_TOOLS_COMPONENT})
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${PYM_PRIVATE_DIR}/bin/${target}
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\" SYMBOLIC)"
    COMPONENT ${PYM_TOOLS_COMPONENT})
  pym_install_man_page(${target} "${summary}")
endfunction()

# pym_install_man_page(<target> <summary>): the manual page of a program on the path, made
# from its --help and --version by help2man and compressed as Debian keeps them.
function(pym_install_man_page target summary)
  find_program(PYM_HELP2MAN help2man REQUIRED)
  set(page ${CMAKE_BINARY_DIR}/man/${target}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    # Without a display, and without a leak check of the sanitizer builds at exit.
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0
      ${PYM_HELP2MAN} --no-info --section=1 --source=Tessary "--name=${summary}" --output=${page} $<TARGET_FILE:${target}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${target}
    COMMENT "Writing the manual page of ${target}" VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${PYM_TOOLS_COMPONENT})
endfunction()

# pym_install_icon(<name> <svg>): a desktop program's icon in the hicolor theme, named
# as its desktop entry's Icon= names it.
function(pym_install_icon name svg)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${name}.svg
    COMPONENT ${PYM_TOOLS_COMPONENT})
endfunction()

include(${CMAKE_SOURCE_DIR}/cmake/Debian.cmake)
