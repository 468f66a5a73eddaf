# headers_alone includes each header of src/ by itself in a file of its own, without the
# precompiled headers that would hide what it forgets to include. ./check builds it.
function(vandrel_headers_alone)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
       ${PROJECT_SOURCE_DIR}/src/*.h)
  set(sources)
  foreach(header IN LISTS headers)
    set(source ${PROJECT_BINARY_DIR}/headers_alone/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(headers_alone OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(headers_alone PRIVATE vandrel_app ${VANDREL_WRAPPED_LIBRARIES} CLI11::CLI11)
  # Only the parsing is wanted.
  target_compile_options(headers_alone PRIVATE -O0 -g0)
endfunction()
