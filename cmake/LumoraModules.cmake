include(${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# One engine module per folder: the folder's sources make a static library, the matching
# folder under tests/ makes its test program. Modules link only plain C++; Qt is never on
# their include path, so a Qt include in the engine fails to build. DEPS names exactly the
# modules whose folders the module includes (checked by lumora_check_module_includes).
function(lumora_engine_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY LUMORA_ENGINE_MODULES ${name})
  set_property(GLOBAL PROPERTY LUMORA_MODULE_DIR_${name} ${M_DIR})
  set_property(GLOBAL PROPERTY LUMORA_MODULE_DEPS_${name} ${M_DEPS})
  lumora_register_folders(${M_DIR})
  lumora_module_tests(${name} ${M_DIR})
endfunction()

# Folders whose sources belong to a target; every other folder under src/ holding a
# source file fails the configure step (lumora_check_source_folders).
function(lumora_register_folders)
  set_property(GLOBAL APPEND PROPERTY LUMORA_SOURCE_FOLDERS ${ARGN})
endfunction()

# Writes the map of module folders to the folders they may include, checks it now and
# adds a test that checks it again (includes change without a new configure step).
function(lumora_check_module_includes)
  get_property(modules GLOBAL PROPERTY LUMORA_ENGINE_MODULES)
  set(map "")
  foreach(m IN LISTS modules)
    get_property(dir GLOBAL PROPERTY LUMORA_MODULE_DIR_${m})
    get_property(deps GLOBAL PROPERTY LUMORA_MODULE_DEPS_${m})
    set(dirs "")
    foreach(d IN LISTS deps)
      get_property(dd GLOBAL PROPERTY LUMORA_MODULE_DIR_${d})
      list(APPEND dirs ${dd})
    endforeach()
    string(APPEND map "${dir}=${dirs}\n")
  endforeach()
  set(map_file ${PROJECT_BINARY_DIR}/engine_modules.map)
  file(WRITE ${map_file} "${map}")
  lumora_check_includes(${PROJECT_SOURCE_DIR} ${map_file} errors)
  if(errors)
    message(FATAL_ERROR "Includes outside the declared modules:\n${errors}")
  endif()
  if(LUMORA_TESTS)
    add_test(NAME module_includes
             COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DMAP=${map_file}
                     -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  endif()
endfunction()

function(lumora_check_source_folders)
  get_property(known GLOBAL PROPERTY LUMORA_SOURCE_FOLDERS)
  file(GLOB_RECURSE all RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp)
  foreach(f IN LISTS all)
    get_filename_component(dir ${f} DIRECTORY)
    list(FIND known "${dir}" pos)
    if(pos EQUAL -1)
      message(FATAL_ERROR "src/${f} lies in a folder that no target lists (src/${dir})")
    endif()
  endforeach()
endfunction()

# Tests of a module: every .cpp in tests/<dir> goes into one GoogleTest program.
function(lumora_module_tests name dir)
  if(NOT LUMORA_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(test_${name} ${tests})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
      LUMORA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
      LUMORA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=halt_on_error=1:detect_leaks=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endfunction()
