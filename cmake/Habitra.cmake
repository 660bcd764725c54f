# Build helpers shared by every library folder.

set(HABITRA_WARNINGS -Wall -Wextra -Werror)

# The libraries of the program with their folders and the libraries they
# may use; the layer check reads it (one line each: NAME FOLDER DEP...).
set(HABITRA_LAYERS_FILE ${CMAKE_BINARY_DIR}/layers.txt)
file(WRITE ${HABITRA_LAYERS_FILE} "")

# habitra_library(NAME FOLDER DIR DEPENDS ...): a static library of every
# source in DIR (sub-folders included). DEPENDS names the libraries below it
# that it may use, and the outside packages it links. A folder may add what
# globbing cannot say in DIR/library.cmake (resources, extra links).
function(habitra_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS" ${ARGN})
  set(folder ${ARG_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources} ${resources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${name} PRIVATE ${HABITRA_WARNINGS})
    set_target_properties(${name} PROPERTIES AUTORCC ON)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/library.cmake)
      include(${CMAKE_SOURCE_DIR}/${folder}/library.cmake)
    endif()
  else()
    # An empty folder yields an interface library so that the libraries
    # above can already name it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
  # Only the program's own libraries count as layers.
  set(own "")
  foreach(dep ${ARG_DEPENDS})
    if(NOT dep MATCHES "::")
      list(APPEND own ${dep})
    endif()
  endforeach()
  list(JOIN own " " own)
  file(APPEND ${HABITRA_LAYERS_FILE} "${name} ${folder} ${own}\n")
endfunction()

# habitra_tests(NAME FOLDER DIR LIBS ... [WIDGETS] [MAIN OBJLIB]): one
# GoogleTest program of every source in DIR, linked against LIBS and the test
# support library. WIDGETS gives the program a QApplication (offscreen);
# without it the program runs on a QGuiApplication-free core application and
# links no widgets. MAIN names another main (an object library) instead.
function(habitra_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "FOLDER;MAIN" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} testsupport GTest::gtest)
  if(ARG_MAIN)
    target_link_libraries(${target} PRIVATE ${ARG_MAIN})
  elseif(ARG_WIDGETS)
    target_link_libraries(${target} PRIVATE testmain_widgets)
  else()
    target_link_libraries(${target} PRIVATE testmain_core)
  endif()
  target_compile_options(${target} PRIVATE ${HABITRA_WARNINGS})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()

include(GoogleTest)
