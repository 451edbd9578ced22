# Every target is one folder: its sources are whatever lies in that folder.

function(kestrow_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library named after a folder below the current one. The arguments go to target_link_libraries.
function(kestrow_library folder)
  kestrow_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  add_library(${folder} STATIC ${sources})
  target_link_libraries(${folder} ${ARGN})
endfunction()
