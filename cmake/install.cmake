# Installing: the programs into bin/, their data (piece images, books) into share/rochadix/,
# where the program looks after the current directory.
include(GNUInstallDirs)

install(TARGETS rochadix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(tool rochadix-uci makebook)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(ROCHADIX_DATA_FILES figuren.vga tunier.fbk blitz.fbk standard.fbk)
foreach(file IN LISTS ROCHADIX_DATA_FILES)
  install(FILES ${PROJECT_BINARY_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/rochadix
    OPTIONAL)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/rochadix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
