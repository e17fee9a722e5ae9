# odnushka_embed(<target> <table> NAMES name... FILES path...)
# Puts the files into <target> as read-only data, reachable from C++ as the
# table odnushka::assets::<table> of {name, bytes}. The bytes become plain
# C++ arrays at build time, so this works for every compiler and object
# format (ELF, PE/COFF, WebAssembly) and follows the files when they change.
function(odnushka_embed target table)
  cmake_parse_arguments(E "" "" "NAMES;FILES" ${ARGN})
  list(LENGTH E_NAMES names)
  list(LENGTH E_FILES files)
  if(NOT names EQUAL files)
    message(FATAL_ERROR "odnushka_embed(${table}): ${names} names for ${files} files")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${table}.cpp")
  set(pairs "")
  foreach(name path IN ZIP_LISTS E_NAMES E_FILES)
    list(APPEND pairs "${name}=${path}")
  endforeach()
  string(REPLACE ";" "|" pairs "${pairs}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DTABLE=${table} "-DPAIRS=${pairs}" -DOUT=${out}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${E_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Embedding the ${table}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
