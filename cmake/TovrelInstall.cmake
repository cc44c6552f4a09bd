# Install layout (Debian and other FHS systems):
#   <prefix>/bin                           the program and the virtual keyboard
#   <prefix>/lib/tovrel-keyboard           the updater, a private helper users do not run themselves
#   <prefix>/lib/<triplet>/tovrel-keyboard our private shared libraries (found through the run path)
#   <prefix>/share/tovrel-keyboard         model table, key layouts, keyboard pictures, translations, the
#                                          release key the updater trusts
#   <prefix>/share/polkit-1/actions        the updater's authorisation prompts
#   <prefix>/share/applications, metainfo, icons/hicolor   desktop integration
#   <prefix>/lib/udev/rules.d              access to the keyboards for the logged-in user
# The program finds its data folder from its own location (see sdk/include/tovreldatafolder.h), so the
# same binaries run from the build tree and from any prefix.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tovrel-keyboard)

set(TOVREL_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tovrel-keyboard)
set(TOVREL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tovrel-keyboard)
# Fixed relative to the program's folder (DUpdatePaths::updaterProgram), so no triplet.
set(TOVREL_INSTALL_HELPERDIR lib/tovrel-keyboard)

function(tovrel_install_programs)
  # Run paths relative to the binaries, so the installed tree can be moved to any prefix.
  file(RELATIVE_PATH bin_to_lib /${CMAKE_INSTALL_BINDIR} /${TOVREL_INSTALL_LIBDIR})
  set_target_properties(tovrel-keyboard tovrel-virtual-keyboard PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
  set_target_properties(tovrelsdk tovrelplatform tovrelapp PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS tovrel-keyboard tovrel-virtual-keyboard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The updater replaces the program's data files, so it uses none of our libraries.
  install(TARGETS tovrel-upgrade-tool RUNTIME DESTINATION ${TOVREL_INSTALL_HELPERDIR})
  install(TARGETS tovrelsdk tovrelplatform tovrelapp tovrelaudiopulse LIBRARY DESTINATION ${TOVREL_INSTALL_LIBDIR})
endfunction()

function(tovrel_install_data)
  # Built beside the program: translations, keyboard pictures, the model table and the key layouts.
  foreach(folder translation images models keylayouts keys)
    install(DIRECTORY ${TOVREL_BIN_DIR}/${folder} DESTINATION ${TOVREL_INSTALL_DATADIR}
            PATTERN "*.stamp" EXCLUDE)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/data/60-tovrel-keyboard.rules DESTINATION lib/udev/rules.d)
  # The prompts name the updater where it is installed, so the file is written when the prefix is known
  # (`cmake --install --prefix`, cpack); a staged install (DESTDIR) keeps the prefix.
  set(policy_in ${CMAKE_SOURCE_DIR}/data/polkit/example.tovrel.Keyboard.policy.in)
  set(policy_out "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/polkit-1/actions/example.tovrel.Keyboard.policy")
  install(CODE "
    set(TOVREL_UPDATER_PATH \"\${CMAKE_INSTALL_PREFIX}/${TOVREL_INSTALL_HELPERDIR}/tovrel-upgrade-tool\")
    message(STATUS \"Installing: ${policy_out}\")
    configure_file(\"${policy_in}\" \"${policy_out}\" @ONLY)
    file(CHMOD \"${policy_out}\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)")
  install(FILES ${CMAKE_SOURCE_DIR}/data/tovrel-keyboard.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  tovrel_versioned_file(${CMAKE_SOURCE_DIR}/data/example.tovrel.Keyboard.metainfo.xml
                        ${CMAKE_BINARY_DIR}/data/example.tovrel.Keyboard.metainfo.xml)
  install(FILES ${CMAKE_BINARY_DIR}/data/example.tovrel.Keyboard.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  set(pages)
  foreach(page tovrel-keyboard.1 tovrel-virtual-keyboard.1)
    tovrel_versioned_file(${CMAKE_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/man/${page})
    add_custom_command(
      OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
      COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
      DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
      VERBATIM)
    list(APPEND pages ${CMAKE_BINARY_DIR}/man/${page}.gz)
  endforeach()
  add_custom_target(tovrel_man_pages ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The application icon is the program's own logo, rendered at the sizes desktops ask for.
function(tovrel_install_icons)
  set(svg ${CMAKE_SOURCE_DIR}/resources/svg/images/tovrelLogo.svg)
  set(icon_root ${CMAKE_BINARY_DIR}/icons)
  set(pngs)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${icon_root}/${size}x${size}/tovrel-keyboard.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_root}/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tovrel_icons ALL DEPENDS ${pngs})
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tovrel-keyboard.svg)
endfunction()

# A Debian package: `make package` (or `cpack -G DEB` in the build folder).
function(tovrel_debian_package)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME tovrel-keyboard)
  set(CPACK_PACKAGE_VENDOR Tovrel)
  set(CPACK_PACKAGE_CONTACT "Tovrel Keyboard maintainers <keyboard@tovrel.example>")
  set(CPACK_PACKAGE_VERSION ${TOVREL_PACKAGE_VERSION})
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration program for Tovrel gaming keyboards")
  set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/data/debian/description.txt)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tovrel.example")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time by the update client and the signature check, so the library scan does not see
  # them (libssl3 holds libcrypto.so.3).
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libssl3")
  # The interface languages that need more than the Latin, Greek and Cyrillic of every desktop, and the
  # authorisation prompt through which updates are installed (without it the program says so and the
  # downloaded package waits to be installed by hand).
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-core, pkexec | policykit-1")
  # Our private libraries are found through the run path; dpkg-shlibdeps needs to see them too.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
      ${CMAKE_SOURCE_DIR}/data/debian/postinst ${CMAKE_SOURCE_DIR}/data/debian/postrm)
  set(CPACK_STRIP_FILES TRUE)
  install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME tovrel-keyboard)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  tovrel_versioned_file(${CMAKE_SOURCE_DIR}/data/debian/changelog ${CMAKE_BINARY_DIR}/changelog.Debian)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/changelog.Debian.gz
    COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/changelog.Debian > ${CMAKE_BINARY_DIR}/changelog.Debian.gz
    DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian
    VERBATIM)
  add_custom_target(tovrel_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
  include(CPack)
endfunction()
