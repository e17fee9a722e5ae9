# The game as a Windows program: its icon, version and manifest resources,
# the hardening the PE tools take, and the zip a player unpacks:
#   cmake --build build-windows --target windows_zip
#   -> build-windows/odnushka-VERSION-win64.zip
# Included instead of Install.cmake when building for Windows.
enable_language(RC)
set(windows_out ${CMAKE_BINARY_DIR}/windows)
set(windows_src ${PROJECT_SOURCE_DIR}/packaging/windows)

# Resources: the program's icon drawn by artgen, the window icon's little
# man from 16 to 256 pixels for Explorer's views and Alt+Tab at any dpi.
set(ODNUSHKA_RC_ICON ${PROGRAM_ICON_FILE})
set(ODNUSHKA_RC_MANIFEST ${windows_out}/odnushka.manifest)
configure_file(${windows_src}/odnushka.manifest.in ${ODNUSHKA_RC_MANIFEST} @ONLY)
configure_file(${windows_src}/odnushka.rc.in ${windows_out}/odnushka.rc @ONLY)
set_source_files_properties(${windows_out}/odnushka.rc PROPERTIES
  OBJECT_DEPENDS "${ODNUSHKA_RC_ICON};${ODNUSHKA_RC_MANIFEST}")
target_sources(odnushka PRIVATE ${windows_out}/odnushka.rc)
add_dependencies(odnushka pictures)
set_target_properties(odnushka PROPERTIES WIN32_EXECUTABLE ON)

# What Install.cmake's hardening does, in the PE tools' terms: the stack
# protector, whose checks live in libssp for everything linking these
# libraries (the tests too), fortified calls, and ASLR with high-entropy
# addresses and NX spelled out although the linker defaults to them. No link
# time in the header, so the same sources give the same exe and zip.
function(odnushka_harden_windows t)
  get_target_property(type ${t} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  target_compile_options(${t} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:-fstack-protector-strong>
    $<$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>:-D_FORTIFY_SOURCE=2>)
  if(type STREQUAL "EXECUTABLE")
    target_link_libraries(${t} PRIVATE ssp)
    target_link_options(${t} PRIVATE -Wl,--dynamicbase,--high-entropy-va,--nxcompat,--no-insert-timestamp)
  else()
    target_link_libraries(${t} INTERFACE ssp)
  endif()
endfunction()
get_property(shipped_targets DIRECTORY ${PROJECT_SOURCE_DIR}/src PROPERTY BUILDSYSTEM_TARGETS)
foreach(t IN LISTS shipped_targets)
  odnushka_harden_windows(${t})
endforeach()

# The zip: the stripped exe, a README for players, every licence of what is
# built in. The libraries' licences come from the prefix scripts/windows-deps
# made; the runtime's from Debian's mingw-w64 packages.
set(zip_folder odnushka-${PROJECT_VERSION}-win64)
set(zip_file ${CMAKE_BINARY_DIR}/${zip_folder}.zip)
set(stripped ${windows_out}/odnushka.exe)
configure_file(${windows_src}/README.txt.in ${windows_out}/README.txt @ONLY)
# One timestamp for every entry: SOURCE_DATE_EPOCH, else the last commit's.
set(zip_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT zip_epoch)
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE zip_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT zip_epoch)
  set(zip_epoch 946684800)  # 2000-01-01
endif()
set(runtime_doc /usr/share/doc)
set(zip_contents
  odnushka.exe=${stripped}
  README.txt=${windows_out}/README.txt
  LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE
  licenses/fonts/Comfortaa-Bold.LICENSE=${PROJECT_SOURCE_DIR}/assets/fonts/Comfortaa-Bold.LICENSE
  licenses/fonts/DejaVuSans.LICENSE=${PROJECT_SOURCE_DIR}/assets/fonts/DejaVuSans.LICENSE
  licenses/fonts/ms_sans_serif.LICENSE=${PROJECT_SOURCE_DIR}/assets/fonts/ms_sans_serif.LICENSE
  licenses/fonts/LGPL-2.1.txt=${PROJECT_SOURCE_DIR}/assets/fonts/LGPL-2.1.txt
  licenses=${ODNUSHKA_WINDOWS_PREFIX}/share/licenses
  licenses/mingw-w64/gcc-runtime-copyright.txt=${runtime_doc}/gcc-mingw-w64-base/copyright
  licenses/mingw-w64/GPL-3.txt=/usr/share/common-licenses/GPL-3
  licenses/mingw-w64/crt-and-winpthreads-copyright.txt=${runtime_doc}/mingw-w64-x86-64-dev/copyright)
add_custom_command(
  OUTPUT ${stripped}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${stripped} $<TARGET_FILE:odnushka>
  DEPENDS odnushka $<TARGET_FILE:odnushka>
  COMMENT "Stripping odnushka.exe"
  VERBATIM)
add_custom_command(
  OUTPUT ${zip_file}
  COMMAND python3 ${windows_src}/make_zip.py ${zip_file} ${zip_folder} ${zip_epoch} ${zip_contents}
  DEPENDS ${stripped} ${windows_out}/README.txt ${windows_src}/make_zip.py ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Packing ${zip_folder}.zip"
  VERBATIM)
add_custom_target(windows_zip DEPENDS ${zip_file})
