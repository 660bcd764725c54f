# Build helpers shared by every library folder.

set(HABITRA_WARNINGS -Wall -Wextra -Werror)

# Precompiled headers: each library and test program compiles the headers of
# Qt (and GoogleTest) it uses once instead of in every source. The set
# follows the Qt modules a target links (HABITRA_QT: core, sql or widgets,
# taken over from the libraries below). A precompiled header that the
# compiler cannot use is reported, not fatal: it only costs time.
set(HABITRA_PCH_core <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
    <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <optional> <set> <vector>)
set(HABITRA_PCH_sql ${HABITRA_PCH_core} <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(HABITRA_PCH_widgets ${HABITRA_PCH_sql} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QMainWindow> <QPainter>
    <QPushButton> <QTabWidget> <QTableWidget> <QToolBar> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(HABITRA_PCH_tests <QTemporaryDir> <QTest> <gtest/gtest.h>)
set(HABITRA_PCH_WARNINGS -Winvalid-pch -Wno-error=invalid-pch)

# The Qt level of a target from what it links: the highest of the Qt
# modules and own libraries among deps.
function(habitra_qt_level out)
  set(level core)
  foreach(dep ${ARGN})
    set(dep_level "")
    if(dep STREQUAL "Qt6::Widgets")
      set(dep_level widgets)
    elseif(dep STREQUAL "Qt6::Sql")
      set(dep_level sql)
    elseif(TARGET ${dep} AND NOT dep MATCHES "::")
      get_target_property(dep_level ${dep} HABITRA_QT)
    endif()
    if(dep_level STREQUAL "widgets" OR (dep_level STREQUAL "sql" AND level STREQUAL "core"))
      set(level ${dep_level})
    endif()
  endforeach()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# habitra_precompile(TARGET LEVEL [TESTS]): the target's precompiled header.
function(habitra_precompile target level)
  set(headers ${HABITRA_PCH_${level}})
  if(ARGN STREQUAL "TESTS")
    list(APPEND headers ${HABITRA_PCH_tests})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  target_compile_options(${target} PRIVATE ${HABITRA_PCH_WARNINGS})
endfunction()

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
  habitra_qt_level(level ${ARG_DEPENDS})
  if(cpp)
    add_library(${name} STATIC ${sources} ${resources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${name} PRIVATE ${HABITRA_WARNINGS})
    set_target_properties(${name} PROPERTIES AUTORCC ON HABITRA_QT ${level})
    habitra_precompile(${name} ${level})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/library.cmake)
      include(${CMAKE_SOURCE_DIR}/${folder}/library.cmake)
    endif()
  else()
    # An empty folder yields an interface library so that the libraries
    # above can already name it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    set_target_properties(${name} PROPERTIES HABITRA_QT ${level})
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
  if(ARG_WIDGETS)
    habitra_precompile(${target} widgets TESTS)
  else()
    habitra_qt_level(level ${ARG_LIBS} testsupport)
    habitra_precompile(${target} ${level} TESTS)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()

include(GoogleTest)
