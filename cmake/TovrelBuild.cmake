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
  tovrel_checksum_precompiled_header(${target} ${ARGN})
endfunction()

# A precompiled header holds the absolute paths of the checkout that built it, so its bytes differ between
# two clones, and the compiler cache, which hashes those bytes, found nothing of one clone's compiles for
# the other. With clang the cache may hash a small file beside it instead (the Makefile turns that on):
# what the header holds is hashed anyway, as the compiler names every file the header was built from
# among each object's dependencies, and the compiler refuses a header built with other definitions or
# language options than the object's. GCC names only the header itself, so its headers are hashed whole.
function(tovrel_checksum_precompiled_header target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
         CONTENT "Qt headers ${ARGN}, clang ${CMAKE_CXX_COMPILER_VERSION}\n")
  endif()
endfunction()

# Every path on a compile line that the cache cannot rewrite relative to the checkout (it rewrites the
# arguments of options that take a path, not the text of a definition nor what follows -Xclang) made each
# clone's compiles its own. clang loads a precompiled header by -include-pch alone, which the cache
# rewrites, without CMake's extra -include of the header's text by an absolute path; the header is built
# without timestamps, which the cache would otherwise hash with it. Called once, after project().
macro(tovrel_relocatable_compile_lines)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
  endif()
  # Qt Test puts the build folder in every test's compile line for QFINDTESTDATA, which no test uses:
  # tests find their files through tests/support/testenvironment.h.
  get_target_property(testDefinitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER testDefinitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
  set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${testDefinitions}")
  # The few files that need a path of the checkout or of the build folder read it from a generated header.
  configure_file(${CMAKE_SOURCE_DIR}/cmake/tovrelbuildpaths.h.in ${CMAKE_BINARY_DIR}/generated/tovrelbuildpaths.h @ONLY)
  tovrel_objects_name_no_checkout()
endmacro()

# An object from the compiler cache is the one the first clone compiled, so whatever path of the checkout
# it holds named that clone in every other: a failing test's location, and the folder in the libraries'
# debug information. The objects hold none: a file's name in the text of the code (a test's failure
# location) is relative to the checkout ("tests/startup/tst_startup.cpp"), and the debug information
# names the checkout by a stand-in folder that each link, which no clone shares, turns into its own
# checkout with debugedit. debugedit does not read the string index of clang's DWARF 5, so clang writes
# DWARF 4. Without debugedit the debug information names the real checkout, and an object taken from
# the cache then that of the clone that compiled it.
macro(tovrel_objects_name_no_checkout)
  add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
  find_program(TOVREL_DEBUGEDIT debugedit)
  if(TOVREL_DEBUGEDIT)
    set(standIn /tovrel-checkout)
    add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=${standIn})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      add_compile_options(-fdebug-default-version=4)
    endif()
    foreach(lang C CXX)
      foreach(rule LINK_EXECUTABLE CREATE_SHARED_LIBRARY CREATE_SHARED_MODULE)
        string(APPEND CMAKE_${lang}_${rule} " && ${TOVREL_DEBUGEDIT} -b ${standIn} -d ${CMAKE_SOURCE_DIR} <TARGET>")
      endforeach()
    endforeach()
  else()
    message(WARNING "debugedit not found (scripts/packages.txt): debug information taken from the compiler "
                    "cache names the folder of the clone that compiled it")
  endif()
endmacro()

# Lets the target's files include tovrelbuildpaths.h (see tovrel_relocatable_compile_lines).
function(tovrel_uses_build_paths target)
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()

# AUTOMOC runs moc through cmake/tovrel-moc.in, which leaves out the compiler's own include folders
# (see there), and every moc run reads the compiler's predefined macros from one file written here:
# AUTOMOC otherwise ran the compiler for them in each of some 150 targets, alike for all. Called once,
# after Qt is found, before any target.
macro(tovrel_lean_automoc)
  tovrel_automoc_without_compiler_headers()
  if(CMAKE_CXX_COMPILER_PREDEFINES_COMMAND)
    set(predefs ${CMAKE_BINARY_DIR}/moc_predefs.h)
    # Every moc output depends on this file: it is replaced only when the compiler's macros differ, or
    # each configure would redo every moc run and all that is compiled and linked after it.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER_PREDEFINES_COMMAND} OUTPUT_FILE ${CMAKE_BINARY_DIR}/CMakeFiles/moc_predefs.h.new
                    RESULT_VARIABLE failed)
    if(NOT failed)
      file(COPY_FILE ${CMAKE_BINARY_DIR}/CMakeFiles/moc_predefs.h.new ${predefs} ONLY_IF_DIFFERENT)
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
