# Installing: the programs into bin/, their data (piece images, books, catalogues) into
# share/rochadix/, where the program looks after the current directory.
include(GNUInstallDirs)

install(TARGETS rochadix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(tool rochadix-uci makebook rochadix-analyse)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(ROCHADIX_DATA_FILES figuren.vga tunier.fbk blitz.fbk standard.fbk)
foreach(file IN LISTS ROCHADIX_DATA_FILES)
  install(FILES ${PROJECT_BINARY_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/rochadix
    OPTIONAL)
endforeach()

foreach(catalogue IN LISTS ROCHADIX_CATALOGUES)
  get_filename_component(folder ${catalogue} DIRECTORY)
  install(FILES ${PROJECT_BINARY_DIR}/${catalogue}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/rochadix/${folder})
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/rochadix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The manual pages, section 6 as for games, with the version and the data directory filled in.
set(ROCHADIX_DATA_DIR ${CMAKE_INSTALL_PREFIX}/share/rochadix)
set(ROCHADIX_MAN_PAGES)
foreach(page rochadix rochadix-uci makebook rochadix-analyse)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.6.in ${PROJECT_BINARY_DIR}/man/${page}.6 @ONLY)
  list(APPEND ROCHADIX_MAN_PAGES ${PROJECT_BINARY_DIR}/man/${page}.6)
endforeach()
install(FILES ${ROCHADIX_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
add_test(NAME man_pages
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/man/man_pages.sh ${PROJECT_BINARY_DIR} ${ROCHADIX_MAN_PAGES})
set_tests_properties(man_pages PROPERTIES SKIP_RETURN_CODE 77)
