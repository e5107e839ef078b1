# The web page: the whole program compiled to WebAssembly by Emscripten, with the browser
# backend (platform/web/) in place of the SDL window. Built by ./web.sh; the site (index.html,
# rochadix.js, rochadix.wasm, rochadix.data, the manifest, its icon and the service worker)
# goes to ROCHADIX_WEB_SITE, and nothing else does.
set(ROCHADIX_WEB_DATA "" CACHE PATH
  "Folder with figuren.vga, the books and locale/, from a native build")
set(ROCHADIX_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page is put together")
set(ROCHADIX_DATA_FILES figuren.vga tunier.fbk blitz.fbk standard.fbk)
# The catalogues of the languages in po/, compiled by the native build like the books.
file(GLOB language_dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/po
  ${CMAKE_CURRENT_SOURCE_DIR}/po/*)
foreach(code IN LISTS language_dirs)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/po/${code})
    list(APPEND ROCHADIX_DATA_FILES locale/${code}/LC_MESSAGES/rochadix.mo)
  endif()
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS
  shell/*.cpp rules/*.cpp engine/*.cpp book/*.cpp record/*.cpp screen/*.cpp devices/*.cpp
  platform/*.cpp platform/headless/*.cpp platform/web/*.cpp platform/backends/window.cpp uci/*.cpp
  web/main.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/(shell|uci)/main\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/headless/png\\.cpp$")

add_executable(rochadix ${WEB_SOURCES})
target_include_directories(rochadix PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(rochadix PRIVATE ROCHADIX_DATA_DIR="/share/rochadix")
set_target_properties(rochadix PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${ROCHADIX_WEB_SITE})

# Asyncify lets the program's own loops give the page a turn: a wait for a key and the
# search's polls sleep without returning from main. Its cost falls on every function it
# instruments; the rules never wait (they call no input, no delay, no file sync) and neither
# does the pawn evaluation, yet both are in the search's hot path and would be instrumented
# for the error paths of their strings.
set(WEB_LIBRARY ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/web_library.js)
set(WEB_NEVER_WAITS "'rules::*','engine::(anonymous.namespace)::Pawns*'")
target_link_options(rochadix PRIVATE
  -sASYNCIFY "-sASYNCIFY_IMPORTS=['web_yield','emscripten_sleep']" -sASYNCIFY_STACK_SIZE=1048576
  "-sASYNCIFY_REMOVE=[${WEB_NEVER_WAITS}]"
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  --js-library ${WEB_LIBRARY})
set(WEB_LINK_DEPENDS ${WEB_LIBRARY})
foreach(file IN LISTS ROCHADIX_DATA_FILES)
  if(NOT EXISTS ${ROCHADIX_WEB_DATA}/${file})
    message(FATAL_ERROR "${file} is not in ROCHADIX_WEB_DATA (${ROCHADIX_WEB_DATA})")
  endif()
  target_link_options(rochadix PRIVATE
    "SHELL:--preload-file ${ROCHADIX_WEB_DATA}/${file}@/share/rochadix/${file}")
  list(APPEND WEB_LINK_DEPENDS ${ROCHADIX_WEB_DATA}/${file})
endforeach()
set_target_properties(rochadix PROPERTIES LINK_DEPENDS "${WEB_LINK_DEPENDS}")

foreach(file IN ITEMS index.html sw.js manifest.webmanifest icon.svg)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/platform/web/${file} ${ROCHADIX_WEB_SITE}/${file}
    COPYONLY)
endforeach()
