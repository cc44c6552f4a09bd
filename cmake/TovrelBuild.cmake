# Our own code builds with -Wall -Wextra and no warnings; generated code (moc, uic, rcc) is left alone.
function(tovrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Collects the sources of the given folders (relative to the source root), forms and headers included,
# so that a new class pair is picked up by adding its files.
function(tovrel_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c
      ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.ui)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Adds every sub-folder of `dir` that has a CMakeLists.txt, so areas (tests, benchmarks, tools) can be
# added without touching a shared list.
function(tovrel_add_subfolders dir)
  file(GLOB children CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child IN LISTS children)
    get_filename_component(sub ${child} DIRECTORY)
    get_property(added DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    if(NOT sub IN_LIST added)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()

# AUTOMOC with Ninja reruns only when a file it already knew changes, so a class pair that arrives
# later (a new file, a merge) would never be moc'ed in an existing build folder. When the target's list
# of sources changes, the autogen step's stamp is removed so that it runs again.
function(tovrel_autogen_tracks_sources target)
  get_target_property(sources ${target} SOURCES)
  string(REPLACE ";" "\n" listing "${sources}")
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${record})
    file(READ ${record} previous)
  endif()
  if(NOT previous STREQUAL listing)
    file(WRITE ${record} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Nearly every file of the widget libraries and the test programs includes the same Qt headers, and most
# of a compile went to parsing them; they are parsed once per library instead (the test programs share
# one, tests/CMakeLists.txt). Only headers nearly every file includes belong here: a larger set made each
# compile slower again, loading the bigger precompiled header. Extra headers for one target follow its name.
function(tovrel_precompile_qt_headers target)
  tovrel_precompile_qt_core_headers(${target} <QColor> <QPushButton> <QWidget> <QLabel> ${ARGN})
endfunction()

# The same for a target without widgets.
function(tovrel_precompile_qt_core_headers target)
  target_precompile_headers(${target} PRIVATE
    <QByteArray> <QList> <QMap> <QObject> <QString> <QTimer> <QVector> ${ARGN})
endfunction()

# AUTOMOC runs moc through cmake/tovrel-moc.in, which leaves out the compiler's own include folders
# (see there), and every moc run reads the compiler's predefined macros from one file written here:
# AUTOMOC otherwise ran the compiler for them in each of some 150 targets, alike for all. Called once,
# after Qt is found, before any target.
macro(tovrel_lean_automoc)
  tovrel_automoc_without_compiler_headers()
  if(CMAKE_CXX_COMPILER_PREDEFINES_COMMAND)
    set(predefs ${CMAKE_BINARY_DIR}/moc_predefs.h)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER_PREDEFINES_COMMAND} OUTPUT_FILE ${predefs}
                    RESULT_VARIABLE failed)
    if(NOT failed)
      set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
      set(CMAKE_AUTOMOC_MOC_OPTIONS --include ${predefs})
    endif()
  endif()
endmacro()

function(tovrel_automoc_without_compiler_headers)
  get_target_property(moc Qt5::moc IMPORTED_LOCATION)
  set(patterns)
  foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    list(APPEND patterns "-I${dir}")
  endforeach()
  list(JOIN patterns "|" TOVREL_MOC_SKIPPED_INCLUDES)
  set(TOVREL_REAL_MOC ${moc})
  set(wrapper ${CMAKE_BINARY_DIR}/tovrel-moc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/tovrel-moc.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(Qt5::moc PROPERTIES IMPORTED_LOCATION ${wrapper})
endfunction()
