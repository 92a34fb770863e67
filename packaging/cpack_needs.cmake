# Read by cpack before it builds the package: the Debian package needs dpkg-shlibdeps and file, and
# is not made without them.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(missing "")
  foreach(need dpkg-shlibdeps:dpkg-dev file:file)
    string(REPLACE ":" ";" need ${need})
    list(GET need 0 tool)
    list(GET need 1 package)
    # On PATH, as the commands run by cpack are found.
    find_program(found_${tool} ${tool} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
      NO_CMAKE_SYSTEM_PATH)
    if(NOT found_${tool})
      list(APPEND missing "${tool} (${package})")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "The Debian package needs ${missing}: install them, then run cpack again.")
  endif()
endif()
