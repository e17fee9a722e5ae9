# Installing the game like any other desktop program: the binary, a menu
# entry with icons, AppStream data, the licences, and a Debian package made
# by CPack. Included right after src/, once the game's targets exist and
# before the tests, which read the settings here.
include(GNUInstallDirs)
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)

set(ODNUSHKA_APP_ID invalid.odnushka.game)  # reverse of odnushka.invalid, a name nobody owns
set(ODNUSHKA_SCREENSHOT_URL "https://odnushka.invalid/docs/room.png"
    CACHE STRING "Where software centres fetch the screenshot of the room (docs/room.png) from")
# Empty while the game has no home page: the metainfo then says nothing
# rather than point software centres at a page that does not exist.
set(ODNUSHKA_HOMEPAGE_URL "" CACHE STRING "The game's home page, shown by software centres")
if(ODNUSHKA_HOMEPAGE_URL)
  set(ODNUSHKA_HOMEPAGE_ELEMENT "<url type=\"homepage\">${ODNUSHKA_HOMEPAGE_URL}</url>")
else()
  set(ODNUSHKA_HOMEPAGE_ELEMENT "<!-- no home page yet -->")
endif()
set(ODNUSHKA_MAINTAINER "Odnushka developers <odnushka@odnushka.invalid>")
set(ODNUSHKA_ICON_SIZES 16 32 48 64 128 256)

# The hardening distributions build with, for everything that goes into the
# game: PIE, stack protector, fortified libc calls, full RELRO.
function(odnushka_harden t)
  get_target_property(type ${t} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  set_target_properties(${t} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${t} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:-fstack-protector-strong>)
  if(NOT ODNUSHKA_SANITIZE)
    # Needs the optimiser; Ubuntu's compilers already define it, hence -U.
    target_compile_options(${t} PRIVATE
      $<$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>)
  endif()
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${t} PRIVATE -Wl,-z,relro,-z,now)
  endif()
endfunction()
get_property(shipped_targets DIRECTORY ${PROJECT_SOURCE_DIR}/src PROPERTY BUILDSYSTEM_TARGETS)
foreach(t IN LISTS shipped_targets)
  odnushka_harden(${t})
endforeach()
set(CMAKE_SKIP_INSTALL_RPATH ON)

# Menu icons, drawn from the window icon.
add_subdirectory(tools/iconpng)
odnushka_harden(iconpng)  # it compiles the game's icon decoder too
set(ODNUSHKA_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS ODNUSHKA_ICON_SIZES)
  list(APPEND icon_files ${ODNUSHKA_ICONS_DIR}/${size}x${size}/apps/odnushka.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND iconpng ${PICTURES_DIR}/window-icon.ico ${ODNUSHKA_ICONS_DIR} odnushka ${ODNUSHKA_ICON_SIZES}
  DEPENDS iconpng ${PICTURES_DIR}/window-icon.ico
  COMMENT "Making the menu icons in ${ODNUSHKA_ICONS_DIR}")
add_custom_target(icons ALL DEPENDS ${icon_files})
add_dependencies(icons pictures)

# Texts that carry the version, and the gzipped pages Debian expects.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/odnushka.metainfo.xml ${packaging_out}/${ODNUSHKA_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/odnushka.6 ${packaging_out}/odnushka.6 @ONLY)
configure_file(packaging/changelog ${packaging_out}/changelog COPYONLY)
set(gzipped)
foreach(page odnushka.6 changelog)
  set(copy ${packaging_out}/gz/${page})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${packaging_out}/${page} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${packaging_out}/${page}
    VERBATIM)
  list(APPEND gzipped ${copy}.gz)
endforeach()
add_custom_target(packaging_pages ALL DEPENDS ${gzipped})

if(TARGET odnushka)
  install(TARGETS odnushka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES packaging/odnushka.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${ODNUSHKA_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging_out}/${ODNUSHKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/gz/odnushka.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE README.md packaging/copyright ${packaging_out}/gz/changelog.gz
              assets/fonts/Comfortaa-Bold.LICENSE assets/fonts/DejaVuSans.LICENSE
              assets/fonts/ms_sans_serif.LICENSE assets/fonts/LGPL-2.1.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# make package: a .deb whose dependencies come from the linked libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME odnushka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Odnushka developers")
set(CPACK_PACKAGE_CONTACT ${ODNUSHKA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "life simulation in a one-room flat")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ODNUSHKA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the synopsis; CPack indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A man walks around his flat with the arrow keys while three need bars
(hunger, sleep, toilet) shrink every second. Sit on the toilet, lie on
the mattress, eat from the fridge and refill it with your money, or sit
down at the computer, a parody desktop whose icons answer with joke
error messages. All texts of the game are in Russian.")
set(CPACK_ODNUSHKA_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianGames.cmake)
include(CPack)
