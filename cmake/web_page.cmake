# Puts the page together beside the wasm: web/ of the sources, the favicon
# and the home-screen icons from the window icon, and the licences of the
# game, its fonts and each library built in, with a page listing them.
#   cmake -DSOURCE=... -DOUT=... -DICON=... -DICONPNG=... -DLIBRARIES=... -P web_page.cmake
file(GLOB page_files ${SOURCE}/web/*)
file(COPY ${page_files} DESTINATION ${OUT})
file(COPY_FILE ${ICON} ${OUT}/favicon.ico ONLY_IF_DIFFERENT)

# The sizes a home screen asks a web app for.
set(made ${OUT}/home-screen-icons)
execute_process(COMMAND ${ICONPNG} ${ICON} ${made} odnushka 192 512 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the home-screen icons could not be made from ${ICON}")
endif()
foreach(size 192 512)
  file(COPY_FILE ${made}/${size}x${size}/apps/odnushka.png ${OUT}/icon-${size}.png)
endforeach()
file(REMOVE_RECURSE ${made})

set(licenses ${OUT}/licenses)
file(REMOVE_RECURSE ${licenses})
file(MAKE_DIRECTORY ${licenses}/odnushka ${licenses}/fonts)
file(COPY_FILE ${SOURCE}/LICENSE ${licenses}/odnushka/LICENSE)
file(GLOB font_licenses ${SOURCE}/assets/fonts/*.LICENSE ${SOURCE}/assets/fonts/*.txt)
file(COPY ${font_licenses} DESTINATION ${licenses}/fonts)
if(LIBRARIES)
  file(GLOB libraries LIST_DIRECTORIES true ${LIBRARIES}/*)
  file(COPY ${libraries} DESTINATION ${licenses})
endif()

# Every licence ends in .txt, so any static server sends it as text that the
# browser shows, rather than as bytes it downloads (COPYING, copyright, LICENSE).
file(GLOB_RECURSE files ${licenses}/*)
foreach(f IN LISTS files)
  if(f MATCHES "\\.txt$")
    continue()
  endif()
  string(REGEX REPLACE "\\.[Tt][Xx][Tt]$" "" stem "${f}")
  file(RENAME ${f} ${stem}.txt)
endforeach()

file(GLOB_RECURSE texts RELATIVE ${OUT} ${licenses}/*)
list(SORT texts)
set(items "")
foreach(t IN LISTS texts)
  string(APPEND items "<li><a href=\"${t}\">${t}</a></li>\n")
endforeach()
file(WRITE ${OUT}/licenses.html "<!doctype html>
<html lang=\"ru\">
<head><meta charset=\"utf-8\"><title>Однушка: лицензии</title><link rel=\"icon\" href=\"favicon.ico\"></head>
<body>
<h1>Лицензии</h1>
<p>Игра, её шрифты и библиотеки, собранные в odnushka.wasm:</p>
<ul>
${items}</ul>
<p><a href=\"index.html\">К игре</a></p>
</body>
</html>
")
