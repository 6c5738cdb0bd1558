# The example projects "Przykład 1.tmbd" and "Przykład 2.tmbd", written by the program's
# own project writer into the program's data folder.
set(LUMORA_EXAMPLE_1 "${CMAKE_BINARY_DIR}/data/Przykład 1.tmbd")
set(LUMORA_EXAMPLE_2 "${CMAKE_BINARY_DIR}/data/Przykład 2.tmbd")

add_executable(generate_examples ${PROJECT_SOURCE_DIR}/src/project/gen/GenerateExamples.cpp)
target_include_directories(generate_examples PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(generate_examples PRIVATE engine)

add_custom_command(
    OUTPUT ${LUMORA_EXAMPLE_1} ${LUMORA_EXAMPLE_2}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
    COMMAND generate_examples ${CMAKE_BINARY_DIR}/data
    DEPENDS generate_examples
    COMMENT "Writing the example projects"
    VERBATIM)
add_custom_target(example_projects ALL DEPENDS ${LUMORA_EXAMPLE_1} ${LUMORA_EXAMPLE_2})
lumora_register_folders(project/gen)

# Their test runs lumora-calc on the generated files (the tools are built with the tests).
if(LUMORA_TESTS)
  add_executable(test_examples ${PROJECT_SOURCE_DIR}/tests/project/gen/ExamplesTest.cpp)
  target_include_directories(test_examples PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_examples PRIVATE GTest::gtest GTest::gtest_main)
  add_dependencies(test_examples example_projects lumora-calc)
  target_compile_definitions(test_examples PRIVATE
      LUMORA_CALC_EXE="$<TARGET_FILE:lumora-calc>"
      LUMORA_PROGRAM_DATA_DIR="${CMAKE_BINARY_DIR}/data")
  add_test(NAME examples COMMAND test_examples)
endif()
