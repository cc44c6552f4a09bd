# Embedded resources.
#
# resources/images/...      plain files (layouts, ini, qss, PNG drawn by hand) -> ":/images/..."
# resources/models/...      the model table -> ":/models/..."
# resources/svg/<path>.svg  icon sources, rendered by rsvg-convert at their own size -> ":/<path>.png"
#
# Both trees are listed in generated .qrc files, so a new image or data file only needs to be dropped in
# its folder.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# rcc writes each file's modification time into the resource, and a fresh clone's files are all new, so
# no clone found another's compiled resources in the compiler cache. Nothing reads those times.
set(TOVREL_RCC ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1 $<TARGET_FILE:Qt5::rcc>)

function(tovrel_compiled_resources out_cpp)
  set(plain_root ${CMAKE_SOURCE_DIR}/resources)
  file(GLOB_RECURSE plain CONFIGURE_DEPENDS RELATIVE ${plain_root} ${plain_root}/images/* ${plain_root}/models/*)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE ${plain_root}/svg ${plain_root}/svg/*.svg)

  set(gen_root ${CMAKE_BINARY_DIR}/resources/rendered)
  set(entries "")
  set(rendered)
  # Files that carry the product version get it filled in at configure time (cmake/TovrelVersion.cmake).
  set(versioned images/configDir/TovrelDefaultConfig.ini)
  set(plain_abs)
  foreach(f IN LISTS plain)
    set(source ${plain_root}/${f})
    if(f IN_LIST versioned)
      set(source ${CMAKE_BINARY_DIR}/resources/versioned/${f})
      tovrel_versioned_file(${plain_root}/${f} ${source})
    endif()
    list(APPEND plain_abs ${source})
    string(APPEND entries "    <file alias=\"${f}\">${source}</file>\n")
  endforeach()
  foreach(f IN LISTS svgs)
    string(REGEX REPLACE "\\.svg$" ".png" png ${f})
    # The folder is made here rather than by the command: a cmake process per image cost as much CPU
    # time as rendering it.
    get_filename_component(png_dir ${gen_root}/${png} DIRECTORY)
    file(MAKE_DIRECTORY ${png_dir})
    add_custom_command(
      OUTPUT ${gen_root}/${png}
      COMMAND ${RSVG_CONVERT} -o ${gen_root}/${png} ${plain_root}/svg/${f}
      DEPENDS ${plain_root}/svg/${f}
      COMMENT "Rendering ${png}"
      VERBATIM)
    list(APPEND rendered ${gen_root}/${png})
    string(APPEND entries "    <file alias=\"${png}\">${gen_root}/${png}</file>\n")
  endforeach()
  set(qrc ${CMAKE_BINARY_DIR}/resources/tovrel_resources.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
  # Named apart from the file moc used to read (see TovrelFirmwareImages.cmake).
  set(cpp ${CMAKE_BINARY_DIR}/resources/tovrel_resources_rcc.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${TOVREL_RCC} --name tovrel_resources --output ${cpp} ${qrc}
    DEPENDS ${qrc} ${rendered} ${plain_abs}
    COMMENT "Compiling embedded resources"
    VERBATIM)
  # Compiled resources hold no class for moc: AUTOMOC need neither read them nor wait for them to be made.
  set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON)
  set(${out_cpp} ${cpp} PARENT_SCOPE)
endfunction()
