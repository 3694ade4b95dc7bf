# Qt 6 for the applications (Debian's packages): widgets, the session bus, tests and the
# translation tools. pym_qt holds what every application shares (texts by key).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets DBus Concurrent Test LinguistTools)

# The command line alone needs only Qt Core (UsefulLauncher).
add_library(pym_qt_command_line STATIC ${CMAKE_SOURCE_DIR}/platform/qt/command_line.cpp)
target_include_directories(pym_qt_command_line PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(pym_qt_command_line PRIVATE PYM_VERSION_STRING="${PROJECT_VERSION}")
target_link_libraries(pym_qt_command_line PUBLIC Qt6::Core)

add_library(pym_qt STATIC ${CMAKE_SOURCE_DIR}/platform/qt/texts.cpp ${CMAKE_SOURCE_DIR}/platform/qt/shown_field.cpp)
target_include_directories(pym_qt PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(pym_qt PUBLIC Qt6::Widgets pym_qt_command_line)

# pym_qt_texts(<target> <file.ts>...): compiles each table with lrelease -idbased and embeds
# the results under :/texts, where pym::qt::install_texts finds them.
function(pym_qt_texts target)
  qt_add_lrelease(${target} TS_FILES ${ARGN} OPTIONS -idbased
    QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "${target}_texts" PREFIX /texts BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${qm_files})
endfunction()
