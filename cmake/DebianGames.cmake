# Run by CPack on the staged tree before the .deb is made: Debian keeps the
# programs of section games in /usr/games rather than /usr/bin.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(EXISTS "${usr}/${CPACK_ODNUSHKA_BINDIR}")
  file(RENAME "${usr}/${CPACK_ODNUSHKA_BINDIR}" "${usr}/games")
endif()
