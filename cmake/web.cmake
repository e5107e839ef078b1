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

add_library(rochadix_web_objects OBJECT ${WEB_SOURCES})
target_include_directories(rochadix_web_objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(rochadix_web_objects PRIVATE ROCHADIX_DATA_DIR="/share/rochadix")
set(WEB_LIBRARY ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/web_library.js)
set(WEB_LINK_OPTIONS -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  --js-library ${WEB_LIBRARY})

# Asyncify lets the program's own loops give the page a turn: a wait for a key and the
# search's polls sleep without returning from main. Its cost falls on every procedure it
# instruments, so it instruments only those that can be on the stack when the page sleeps:
# cmake/web_waits.py finds them in the call graph of the same program linked without Asyncify
# (with names). The link fails (cmake/web_link.sh) where the list does not fit the program
# linked: a name the program lacks, or procedures other than the unpaused program's.
set(WEB_SLEEPS web_yield emscripten_sleep)
add_executable(rochadix_unpaused $<TARGET_OBJECTS:rochadix_web_objects>)
set_target_properties(rochadix_unpaused PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/unpaused LINK_DEPENDS ${WEB_LIBRARY})
target_link_options(rochadix_unpaused PRIVATE ${WEB_LINK_OPTIONS} --profiling-funcs)
set(WEB_WAITS ${CMAKE_BINARY_DIR}/web_waits.txt)
set(WEB_UNPAUSED ${CMAKE_BINARY_DIR}/unpaused/rochadix_unpaused)
string(REPLACE ";" "," WEB_SLEEP_LIST "${WEB_SLEEPS};__wasi_fd_sync")
add_custom_command(OUTPUT ${WEB_WAITS} ${WEB_UNPAUSED}.wat
  COMMAND wasm-dis ${WEB_UNPAUSED}.wasm -o ${WEB_UNPAUSED}.wat
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_waits.py ${WEB_UNPAUSED}.wat
          ${WEB_SLEEP_LIST} > ${WEB_WAITS}
  DEPENDS rochadix_unpaused ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_waits.py
  COMMENT "Finding the procedures that can be on the stack when the page sleeps")
add_custom_target(rochadix_web_waits DEPENDS ${WEB_WAITS})

add_executable(rochadix $<TARGET_OBJECTS:rochadix_web_objects>)
add_dependencies(rochadix rochadix_web_waits)
set_target_properties(rochadix PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${ROCHADIX_WEB_SITE}
  RULE_LAUNCH_LINK "bash ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_link.sh ${WEB_UNPAUSED}.wat")
string(REPLACE ";" "','" WEB_SLEEP_NAMES "${WEB_SLEEPS}")
target_link_options(rochadix PRIVATE ${WEB_LINK_OPTIONS}
  -sASYNCIFY "-sASYNCIFY_IMPORTS=['${WEB_SLEEP_NAMES}']" -sASYNCIFY_STACK_SIZE=1048576
  -sASYNCIFY_ONLY=@${WEB_WAITS})
set(WEB_LINK_DEPENDS ${WEB_LIBRARY} ${WEB_WAITS})
foreach(file IN LISTS ROCHADIX_DATA_FILES)
  if(NOT EXISTS ${ROCHADIX_WEB_DATA}/${file})
    message(FATAL_ERROR "${file} is not in ROCHADIX_WEB_DATA (${ROCHADIX_WEB_DATA})")
  endif()
  target_link_options(rochadix PRIVATE
    "SHELL:--preload-file ${ROCHADIX_WEB_DATA}/${file}@/share/rochadix/${file}")
  list(APPEND WEB_LINK_DEPENDS ${ROCHADIX_WEB_DATA}/${file})
endforeach()
set_target_properties(rochadix PROPERTIES LINK_DEPENDS "${WEB_LINK_DEPENDS}")

foreach(file IN ITEMS sw.js manifest.webmanifest icon.svg)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/platform/web/${file} ${ROCHADIX_WEB_SITE}/${file}
    COPYONLY)
endforeach()

# The page with its own texts in every language that has a catalogue of them.
file(GLOB PAGE_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/po/*/web.po)
find_program(ROCHADIX_NODE node REQUIRED)
set(PAGE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/index.html)
set(PAGE_TEXTS ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/page_texts.mjs)
add_custom_command(OUTPUT ${ROCHADIX_WEB_SITE}/index.html
  COMMAND ${ROCHADIX_NODE} ${PAGE_TEXTS} ${PAGE_SOURCE} ${ROCHADIX_WEB_SITE}/index.html
          ${PAGE_CATALOGUES}
  DEPENDS ${PAGE_SOURCE} ${PAGE_TEXTS} ${PAGE_CATALOGUES}
  COMMENT "Putting the page's texts into index.html")
add_custom_target(page ALL DEPENDS ${ROCHADIX_WEB_SITE}/index.html)
