# Build helpers shared by every subsystem folder.

set(HABITRA_WARNINGS -Wall -Wextra -Werror)

# habitra_library(NAME DEPENDS ...): a static library of every source in the
# folder NAME (sub-folders included). An empty folder yields an interface
# library so later subsystems can already depend on it.
function(habitra_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp ${CMAKE_SOURCE_DIR}/${name}/*.h)
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.qrc)
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources} ${resources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${name} PRIVATE ${HABITRA_WARNINGS})
    set_target_properties(${name} PROPERTIES AUTORCC ON)
    # A folder may add what globbing cannot say (resources, extra links).
    if(EXISTS ${CMAKE_SOURCE_DIR}/${name}/library.cmake)
      include(${CMAKE_SOURCE_DIR}/${name}/library.cmake)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# habitra_tests(NAME): one GoogleTest program of every source in tests/NAME,
# linked against the library NAME and the test support library.
function(habitra_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources})
  if(TARGET ${name})
    target_link_libraries(${target} PRIVATE ${name})
  endif()
  target_link_libraries(${target} PRIVATE testsupport GTest::gtest)
  target_compile_options(${target} PRIVATE ${HABITRA_WARNINGS})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()

include(GoogleTest)
