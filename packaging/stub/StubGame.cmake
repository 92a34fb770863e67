# Stand-in for the game while app/ does not build it yet, so that the packaging can be installed
# and tested: it prints its working directory. Drop this file once app/ defines verbamesh.
if(NOT TARGET verbamesh)
  add_executable(verbamesh ${CMAKE_CURRENT_LIST_DIR}/StubGame.cpp)
  # Linked like the game, so that the package's library scan finds what the game needs.
  target_link_libraries(verbamesh PRIVATE Qt6::Widgets)
endif()
