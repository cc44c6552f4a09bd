# The program's version text, made from the project version: "V_" and the three numbers, the last two
# with two digits ("2.6.3" -> "V_2.06.03"), the form the update server's version file uses.
function(tovrel_two_digits out number)
  if(number LESS 10)
    set(${out} "0${number}" PARENT_SCOPE)
  else()
    set(${out} "${number}" PARENT_SCOPE)
  endif()
endfunction()
tovrel_two_digits(_minor ${PROJECT_VERSION_MINOR})
tovrel_two_digits(_patch ${PROJECT_VERSION_PATCH})
set(TOVREL_VERSION_TEXT "V_${PROJECT_VERSION_MAJOR}.${_minor}.${_patch}")
set(TOVREL_PACKAGE_VERSION "${PROJECT_VERSION}")

# Copies a source file that names the version (@TOVREL_VERSION_TEXT@, @TOVREL_PACKAGE_VERSION@) into the
# build tree with the version filled in.
function(tovrel_versioned_file source output)
  configure_file(${source} ${output} @ONLY)
endfunction()
