# Shared build helpers.

set(KALVORA_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# kalvora_sources(OUT DIR [DIR...] [EXCLUDE DIR...])
# Every .cpp below the given folders, minus the excluded ones.
function(kalvora_sources out)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  set(files)
  foreach(dir ${A_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(ex ${A_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "^${ex}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# kalvora_gtest(NAME SOURCES... LIBS... [LABELS...])
# One GoogleTest executable, its cases registered one by one with ctest.
function(kalvora_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${KALVORA_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KALVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KALVORA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  # Labels go on the suite's folder: a list does not survive the discovery script as a test property.
  set_property(DIRECTORY APPEND PROPERTY LABELS ${A_LABELS})
  gtest_discover_tests(${name} PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 60)
endfunction()
