# The browser version's build settings, for a build configured with emcmake
# against the libraries of scripts/web-deps:
#
#   prefix=$(scripts/web-deps)
#   NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig \
#     emcmake cmake -S . -B build-web -DCMAKE_FIND_ROOT_PATH=$prefix -DODNUSHKA_WEB_DEPS=$prefix
#
# odnushka_web_executable(<target> ICON <window-icon.ico>) turns <target> into
# the page's odnushka.js and odnushka.wasm in ${CMAKE_BINARY_DIR}/web and lays
# the page (web/, favicon, licences) around them after every link.
#
# The game tells the page about itself through Module: Module.onFirstFrame()
# once its first frame is on the canvas, Module.onGameEnded() when the player
# has left (see web/page.js).

set(ODNUSHKA_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps built and printed")

# emcc puts its own SDL 1 headers on the include path unless told not to;
# this holds for every target defined after the include.
add_compile_options(-sUSE_SDL=0)

set(ODNUSHKA_WEB_LINK_OPTIONS
  -sUSE_SDL=0
  # Only the JavaScript libraries asked for: without this, a library missing
  # from the link (say SDL2_image) silently binds to emscripten's SDL 1
  # stand-ins instead of failing to link.
  -sAUTO_JS_LIBRARIES=0
  # SDL_Delay refers to emscripten_sleep, which only runs under ASYNCIFY; the
  # game never sleeps, but the symbol has to link.
  -lasync.js
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
)

function(odnushka_web_executable target)
  cmake_parse_arguments(W "" "ICON" "" ${ARGN})
  if(NOT W_ICON)
    message(FATAL_ERROR "odnushka_web_executable(${target}): ICON <window-icon.ico> is required")
  endif()
  if(NOT ODNUSHKA_WEB_DEPS)
    message(FATAL_ERROR "ODNUSHKA_WEB_DEPS is not set: pass -DODNUSHKA_WEB_DEPS=$(scripts/web-deps)")
  endif()
  set(out "${CMAKE_BINARY_DIR}/web")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME odnushka
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY "${out}")
  target_link_options(${target} PRIVATE ${ODNUSHKA_WEB_LINK_OPTIONS})
  set(page_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../web")
  file(GLOB page_files CONFIGURE_DEPENDS "${page_dir}/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_files})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/web-page" "${out}" "${ODNUSHKA_WEB_DEPS}" "${W_ICON}"
    VERBATIM)
endfunction()
