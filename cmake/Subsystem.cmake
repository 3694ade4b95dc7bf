# pym_subsystem(<target> DIR <folder> [DEPS targets...] [LIBS libraries...])
# Every .c and .cpp below the folder joins the subsystem's static library, so a
# new source file needs no edit here.
function(pym_subsystem name)
  cmake_parse_arguments(S "" "DIR" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${S_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/${S_DIR}/*.c)
  list(FILTER sources EXCLUDE REGEX "/(tests|fuzz|qt)/")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/library_anchor.c)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC PYM_VERSION_STRING="${PROJECT_VERSION}"
    PYM_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} PYM_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    PYM_VERSION_PATCH=${PROJECT_VERSION_PATCH})
  target_link_libraries(${name} PUBLIC ${S_DEPS} ${S_LIBS})
endfunction()
