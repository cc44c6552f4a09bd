# The firmware images the program carries, made at build time by tools/firmware-images from the model
# table and compiled into an embedded resource of their own.
function(tovrel_firmware_image_resources out_cpp)
  set(dir ${CMAKE_BINARY_DIR}/resources/firmware)
  set(models ${CMAKE_SOURCE_DIR}/resources/models/models.json)
  set(qrc ${dir}/firmware_images.qrc)
  # Named apart from the file moc used to read: a build folder made before moc skipped it keeps that file
  # among moc's inputs, which would now be a dependency cycle.
  set(cpp ${dir}/firmware_images_rcc.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E env ${TOVREL_SANITIZER_ENV} $<TARGET_FILE:firmware-images> ${models} ${dir} ${qrc}
    COMMAND ${TOVREL_RCC} --name firmware_images --no-compress --output ${cpp} ${qrc}
    DEPENDS firmware-images ${models}
    COMMENT "Making the embedded firmware images"
    VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON)
  set(${out_cpp} ${cpp} PARENT_SCOPE)
endfunction()
