# zerrow_layer(name FOLDERS folder... [USES layer...] [LINKS library...])
#
# A static library of every source below FOLDERS, main.cpp aside. Its build fails when one of its
# files includes a header of a folder that is neither its own nor reached through USES.
function(zerrow_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LINKS")
  list(TRANSFORM layer_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE source_patterns)
  list(TRANSFORM layer_FOLDERS APPEND "/*.h" OUTPUT_VARIABLE header_patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_patterns} ${header_patterns})
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  list(TRANSFORM layer_FOLDERS REPLACE "^src/" "" OUTPUT_VARIABLE visible)
  foreach(lower IN LISTS layer_USES)
    get_target_property(inherited ${lower} ZERROW_VISIBLE)
    list(APPEND visible ${inherited})
  endforeach()

  set(stamp ${PROJECT_BINARY_DIR}/${name}.includes-checked)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DVISIBLE=${visible}" -DSTAMP=${stamp} -P ${check}
    DEPENDS ${files} ${check}
    COMMENT "Checking what ${name} includes"
    VERBATIM)

  add_library(${name} STATIC ${files} ${stamp})
  set_target_properties(${name} PROPERTIES ZERROW_VISIBLE "${visible}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LINKS})
  target_link_libraries(${name} PUBLIC fmt::fmt)
endfunction()

function(zerrow_program name main layer)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${layer})
endfunction()
