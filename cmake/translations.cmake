# The catalogues: every marked text of the sources extracted into rochadix.pot; for each
# language the files of po/CODE/ checked against it by po_check (the build fails on a missing,
# too long or conflicting translation), joined and compiled into
# locale/CODE/LC_MESSAGES/rochadix.mo of the build's data directory, where the programs and
# the tests find them.
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)

add_executable(po_check tools/po_check/po_check.cpp tools/po_check/po_file.cpp
  platform/cp437.cpp)
target_include_directories(po_check PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

set(ROCHADIX_TEXT_FOLDERS platform rules devices screen engine book record shell uci tools web)
set(text_patterns)
foreach(folder IN LISTS ROCHADIX_TEXT_FOLDERS)
  list(APPEND text_patterns ${folder}/*.cpp ${folder}/*.h)
endforeach()
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${text_patterns})
list(APPEND TEXT_SOURCES platform/web/index.html)
list(SORT TEXT_SOURCES)

set(ROCHADIX_POT ${CMAKE_CURRENT_BINARY_DIR}/po/rochadix.pot)
add_custom_command(OUTPUT ${ROCHADIX_POT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/po
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cmake/make_pot.sh ${ROCHADIX_POT} ${TEXT_SOURCES}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  DEPENDS ${TEXT_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/make_pot.sh
  COMMENT "Extracting the marked texts")

file(GLOB language_dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/po
  ${CMAKE_CURRENT_SOURCE_DIR}/po/*)
set(ROCHADIX_LANGUAGES)
set(ROCHADIX_CATALOGUES)  # relative to the data directory
foreach(code IN LISTS language_dirs)
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/po/${code})
    continue()
  endif()
  file(GLOB layer_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/po/${code}/*.po)
  set(joined ${CMAKE_CURRENT_BINARY_DIR}/po/${code}.po)
  set(catalogue locale/${code}/LC_MESSAGES/rochadix.mo)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${catalogue}
    COMMAND $<TARGET_FILE:po_check> ${ROCHADIX_POT} ${layer_files}
    COMMAND ${MSGCAT} --use-first -o ${joined} ${layer_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/locale/${code}/LC_MESSAGES
    COMMAND ${MSGFMT} --check-format --check-domain -o ${CMAKE_CURRENT_BINARY_DIR}/${catalogue} ${joined}
    DEPENDS po_check ${ROCHADIX_POT} ${layer_files}
    COMMENT "Checking and compiling the catalogue of ${code}")
  list(APPEND ROCHADIX_LANGUAGES ${code})
  list(APPEND ROCHADIX_CATALOGUES ${catalogue})
endforeach()
list(TRANSFORM ROCHADIX_CATALOGUES PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE built)
add_custom_target(catalogues ALL DEPENDS ${built})

# The checker passes a fitting catalogue and refuses each fixture with the fault it shows.
set(fixtures ${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/po_check)
add_test(NAME po_check.fits COMMAND po_check ${fixtures}/texts.pot ${fixtures}/fits.po)
set(refusals
  too_long "has 13 letters, its field 8"
  missing "\"an\" in context menu: no translation"
  fuzzy "only a fuzzy translation"
  no_cp437 "a letter that code page 437 lacks"
  placeholders "does not take the German text's placeholders"
  conflict "translated differently in .*fits.po and .*conflict.po")
while(refusals)
  list(POP_FRONT refusals name expected)
  set(files ${fixtures}/${name}.po)
  if(name STREQUAL conflict)
    set(files ${fixtures}/fits.po ${fixtures}/conflict.po)
  endif()
  add_test(NAME po_check.${name} COMMAND po_check ${fixtures}/texts.pot ${files})
  set_tests_properties(po_check.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endwhile()
