# The steel channel table "00000010.tps2", generated from the section table in the source
# and placed in the program's data folder.
set(LUMORA_CHANNEL_TABLE ${CMAKE_BINARY_DIR}/data/00000010.tps2)

add_executable(generate_channel_table
    ${PROJECT_SOURCE_DIR}/src/materials/steel/gen/GenerateChannelTable.cpp)
target_include_directories(generate_channel_table PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(generate_channel_table PRIVATE engine_record)

add_custom_command(
    OUTPUT ${LUMORA_CHANNEL_TABLE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
    COMMAND generate_channel_table ${LUMORA_CHANNEL_TABLE}
    DEPENDS generate_channel_table
    COMMENT "Generating the steel channel table"
    VERBATIM)
add_custom_target(channel_table ALL DEPENDS ${LUMORA_CHANNEL_TABLE})

if(TARGET test_engine_steel)
  add_dependencies(test_engine_steel channel_table)
  target_compile_definitions(test_engine_steel PRIVATE
      LUMORA_CHANNEL_TABLE="${LUMORA_CHANNEL_TABLE}")
endif()
lumora_register_folders(materials/steel/gen)
