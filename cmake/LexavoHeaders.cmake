# Each library publishes its own headers, and only those. They appear under
# build/include/<target>/ at the path they have below src/ ("domain/timing.h"), one link per
# header, so a target sees exactly the headers of the libraries it links: a lower layer that
# includes a header of a higher one does not compile.
function(lexavo_publish_headers target)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  file(REMOVE_RECURSE "${root}")
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.h$")
  foreach(header IN LISTS sources)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/src" OUTPUT_VARIABLE published)
    cmake_path(GET published PARENT_PATH folder)
    file(MAKE_DIRECTORY "${root}/${folder}")
    file(CREATE_LINK "${header}" "${root}/${published}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A QML module's type registration includes each registered header by its bare name; the
# module's own folders make those names resolve, inside the module only.
function(lexavo_registration_folders target)
  foreach(folder IN LISTS ARGN)
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  endforeach()
endfunction()
