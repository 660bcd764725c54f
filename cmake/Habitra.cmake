# Build helpers shared by every library folder.

set(HABITRA_WARNINGS -Wall -Wextra -Werror)

# Unity builds: the sources of a target are compiled a batch at a time, as
# one translation unit each, so that the precompiled header and the headers
# the sources share are read once per batch, not once per source (sixteen
# sources a batch: a clean build of everything takes about a quarter of the
# processor time of its sources compiled alone). A name private to a source (anonymous namespace, static,
# a macro of the source) must therefore be unique in its target:
# bench/build-time/unity-clashes lists those that are not. A developer
# hunting a clash configures with -DHABITRA_UNITY=OFF to compile every
# source alone again; a source that cannot join a batch sets the source
# property SKIP_UNITY_BUILD_INCLUSION with a comment saying why.
option(HABITRA_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(HABITRA_UNITY_BATCH 16 CACHE STRING "Sources per batch of a unity build")
set(CMAKE_UNITY_BUILD ${HABITRA_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${HABITRA_UNITY_BATCH})

# Precompiled headers: the headers of Qt (and GoogleTest) every source uses
# are compiled once per kind of target, not once per target nor per source.
# A kind is the Qt level (core, sql or widgets, from the Qt modules a target
# links, taken over from the libraries below) and the flavour: the program's
# libraries, the test programs (optimised less, see HABITRA_TEST_OPTIONS) or
# the benchmarks. One small target per kind makes the header (habitra_pch_*);
# every library, test program and benchmark of that kind reuses it. A
# precompiled header that the compiler cannot use is reported, not fatal: it
# only costs time.
set(HABITRA_PCH_core <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
    <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <optional> <set> <vector>)
set(HABITRA_PCH_sql ${HABITRA_PCH_core} <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(HABITRA_PCH_widgets ${HABITRA_PCH_sql} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QMainWindow> <QPainter>
    <QPushButton> <QTabWidget> <QTableWidget> <QToolBar> <QTreeWidget> <QVBoxLayout> <QWidget>)
# Only the tests with widgets drive them with QTest; its header is large.
set(HABITRA_PCH_tests <QTemporaryDir> <gtest/gtest.h>)
set(HABITRA_PCH_widgets_tests <QTest>)
set(HABITRA_PCH_WARNINGS -Winvalid-pch -Wno-error=invalid-pch)
# The Qt modules whose compile definitions each level's header is made with.
set(HABITRA_PCH_LIBS_core Qt6::Core)
set(HABITRA_PCH_LIBS_sql Qt6::Core Qt6::Gui Qt6::Sql)
set(HABITRA_PCH_LIBS_widgets Qt6::Core Qt6::Gui Qt6::Sql Qt6::Widgets)

# Test code is compiled with less optimisation than the program: most of its
# time goes into the expansions of the test macros, and it runs briefly. The
# libraries it tests keep the program's own optimisation.
set(HABITRA_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
# In a batch every source counts as a header of the batch's source: a test
# whose fixture lives in an anonymous namespace then reads as a header type
# with a base of internal linkage. The warning guards headers shared by
# several translation units; a build with unity OFF still gives it.
if(HABITRA_UNITY)
  list(APPEND HABITRA_TEST_OPTIONS -Wno-subobject-linkage)
endif()

# habitra_test_code(TARGET): the options of test code (test programs, their
# support and mains).
function(habitra_test_code target)
  target_compile_options(${target} PRIVATE ${HABITRA_TEST_OPTIONS})
endfunction()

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

# habitra_precompile(TARGET LEVEL [TESTS|BENCH]): the target reuses the
# precompiled header of its kind, made by the first target of that kind. The
# compiler takes a header only when every definition it was made with is the
# same: Qt's test library defines the source folder of the target that links
# it, so the test programs are declared in one folder (the top one), and the
# benchmarks do without that library.
function(habitra_precompile target level)
  set(flavour "${ARGN}")
  set(kind ${level})
  set(headers ${HABITRA_PCH_${level}})
  set(libs ${HABITRA_PCH_LIBS_${level}})
  if(flavour STREQUAL "TESTS" OR flavour STREQUAL "BENCH")
    list(APPEND headers ${HABITRA_PCH_tests})
    list(APPEND libs GTest::gtest)
    string(TOLOWER "${level}_${flavour}" kind)
  endif()
  if(flavour STREQUAL "TESTS")
    list(APPEND libs Qt6::Test)
    if(level STREQUAL "widgets")
      list(APPEND headers ${HABITRA_PCH_widgets_tests})
    endif()
  endif()
  set(maker habitra_pch_${kind})
  if(NOT TARGET ${maker})
    set(source ${CMAKE_BINARY_DIR}/habitra_pch.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// The precompiled headers are made with this empty source.\n")
    endif()
    add_library(${maker} OBJECT ${source})
    set_target_properties(${maker} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${maker} PRIVATE ${libs})
    target_precompile_headers(${maker} PRIVATE ${headers})
    target_compile_options(${maker} PRIVATE ${HABITRA_PCH_WARNINGS})
    if(flavour STREQUAL "TESTS")
      habitra_test_code(${maker})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${maker})
  target_compile_options(${target} PRIVATE ${HABITRA_PCH_WARNINGS})
endfunction()

# habitra_precompile_program(TARGET FLAVOUR): the precompiled header of a
# program of the kind its linked libraries give (the test support counts as
# the test headers).
function(habitra_precompile_program target flavour)
  get_target_property(libs ${target} LINK_LIBRARIES)
  habitra_qt_level(level ${libs})
  if(flavour STREQUAL "BENCH" AND NOT "testsupport" IN_LIST libs)
    habitra_precompile(${target} ${level})
  else()
    habitra_precompile(${target} ${level} ${flavour})
  endif()
endfunction()

# The libraries of the program with their folders and the libraries of the
# program they link, and the promises beside them; the layer check reads it
# (one line a library: NAME FOLDER LIBRARY..., a promise on a line of its
# own that starts with "@"). It is written when the build is generated, from
# what each library links then: a link is seen whatever added it (the
# DEPENDS of habitra_library, the folder's library.cmake, a condition on the
# configuration), so that none to a library above escapes the check.
set(HABITRA_LAYERS_FILE ${CMAKE_BINARY_DIR}/layers.txt)

# habitra_layer(NAME FOLDER [PART...]): NAME is a library of the program
# made of the sources in FOLDER; the PARTs are the object libraries some of
# them are compiled in apart, whose links are the library's too.
function(habitra_layer name folder)
  set_property(GLOBAL APPEND PROPERTY HABITRA_LAYER_NAMES ${name})
  set_property(GLOBAL PROPERTY HABITRA_LAYER_${name} ${folder} ${name} ${ARGN})
endfunction()

# habitra_linked_layers(OUT LIBRARIES TARGET...): a generator expression of
# the LIBRARIES that the TARGETs link, joined by spaces: those each links
# (PRIVATE, PUBLIC) and hands on (INTERFACE), their conditions evaluated for
# the target itself (Qt's resources hand on their objects under conditions
# on the target that reads them). A static library hands on its PRIVATE
# links for linking only; they are among those it links already.
function(habitra_linked_layers out libraries)
  set(linked "")
  foreach(target ${ARGN})
    set(handed "$<FILTER:$<TARGET_PROPERTY:${target},INTERFACE_LINK_LIBRARIES>,EXCLUDE,LINK_ONLY>")
    list(APPEND linked "$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},LINK_LIBRARIES>>"
         "$<TARGET_GENEX_EVAL:${target},${handed}>")
  endforeach()
  list(JOIN libraries "|" names)
  set(${out} "$<JOIN:$<REMOVE_DUPLICATES:$<FILTER:${linked},INCLUDE,^(${names})$>>, >" PARENT_SCOPE)
endfunction()

# Writes the layers file when the build is generated: called at the end of
# the configuration, when every library and its library.cmake is declared.
# A link to a part of another library is named by the part, which has no
# place in the order of the layers: the check refuses it too.
function(habitra_write_layers)
  get_property(names GLOBAL PROPERTY HABITRA_LAYER_NAMES)
  set(parts "")
  foreach(name ${names})
    get_property(layer GLOBAL PROPERTY HABITRA_LAYER_${name})
    list(SUBLIST layer 1 -1 own)
    list(APPEND parts ${own})
  endforeach()
  set(lines "")
  foreach(name ${names})
    get_property(layer GLOBAL PROPERTY HABITRA_LAYER_${name})
    list(POP_FRONT layer folder)
    habitra_linked_layers(linked "${parts}" ${layer})
    string(APPEND lines "${name} ${folder} ${linked}\n")
  endforeach()
  get_property(promises GLOBAL PROPERTY HABITRA_LAYER_PROMISES)
  string(APPEND lines "${promises}")
  # A program's links are those of every target its folder compiles.
  get_property(programs GLOBAL PROPERTY HABITRA_LAYER_PROGRAMS)
  while(programs)
    list(POP_FRONT programs folder library)
    get_property(declared DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    set(targets "")
    foreach(target ${declared})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "UTILITY")
        list(APPEND targets ${target})
      endif()
    endforeach()
    habitra_linked_layers(linked "${parts}" ${targets})
    string(APPEND lines "@program ${folder} ${library} ${linked}\n")
  endwhile()
  file(GENERATE OUTPUT ${HABITRA_LAYERS_FILE} CONTENT "${lines}")
endfunction()
cmake_language(DEFER CALL habitra_write_layers)

# habitra_library(NAME FOLDER DIR DEPENDS ...): a static library of every
# source in DIR (sub-folders included). DEPENDS names the libraries below it
# that it may use, and the outside packages it links. A folder may add what
# globbing cannot say in DIR/library.cmake (resources, extra links).
function(habitra_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS" ${ARGN})
  set(folder ${ARG_FOLDER})
  set(parts "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  habitra_qt_level(level ${ARG_DEPENDS})
  # The sources of the library's engine folders are compiled apart, without
  # the widgets: neither the widgets' precompiled header nor a batch with a
  # screen's source brings a widget into them.
  set(engine_cpp "")
  foreach(engine ${HABITRA_ENGINE_FOLDERS})
    foreach(source ${cpp})
      if(source MATCHES "^${CMAKE_SOURCE_DIR}/${engine}/")
        list(APPEND engine_cpp ${source})
      endif()
    endforeach()
  endforeach()
  if(cpp)
    if(engine_cpp)
      list(REMOVE_ITEM sources ${engine_cpp})
      add_library(${name}_engines OBJECT ${engine_cpp})
      target_include_directories(${name}_engines PRIVATE ${CMAKE_SOURCE_DIR})
      target_link_libraries(${name}_engines PRIVATE core_rules)
      target_compile_options(${name}_engines PRIVATE ${HABITRA_WARNINGS})
      habitra_precompile(${name}_engines sql)
      list(APPEND sources $<TARGET_OBJECTS:${name}_engines>)
      set(parts ${name}_engines)
    endif()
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
  habitra_layer(${name} ${folder} ${parts})
endfunction()

# habitra_layer_promises(ORDER LIBRARY... SQL FOLDER WIDGETS FOLDER...
# ENGINES FOLDER... MODE FOLDER... CLOCK FILE OWN_CLOCK FOLDER...
# PROGRAMS FOLDER LIBRARY...): what the layer check holds beside the
# includes: the libraries in ORDER from the bottom up, each linking only
# those before it; the programs of each PROGRAMS folder held to the LIBRARY
# named after it (linking only the library and those it uses, including
# only what the library may, keeping its promises with its leave); SQL only
# in the SQL folder; an engine folder includes no widget and nothing of a
# feature folder (only what lies below the widgets and the engine folders;
# Qt's widgets, printing dialogs and charts count as widgets), and neither
# does a library below the widgets; the bookkeeping mode of the open
# database read only in the MODE folders and by screens; the clock read for
# today and now only in the CLOCK file and, below its library, in the
# OWN_CLOCK folders (tools/layercheck/LayerCheck.h tells each exactly).
function(habitra_layer_promises)
  cmake_parse_arguments(ARG "" "SQL;CLOCK" "ORDER;WIDGETS;ENGINES;MODE;OWN_CLOCK;PROGRAMS" ${ARGN})
  list(LENGTH ARG_PROGRAMS programs)
  math(EXPR odd "${programs} % 2")
  if(odd)
    message(FATAL_ERROR "habitra_layer_promises: PROGRAMS names a folder and its library each: ${ARG_PROGRAMS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY HABITRA_LAYER_PROGRAMS ${ARG_PROGRAMS})
  list(JOIN ARG_ORDER " " order)
  set(lines "@order ${order}\n@sql ${ARG_SQL}\n@clock ${ARG_CLOCK}\n")
  foreach(folder ${ARG_OWN_CLOCK})
    string(APPEND lines "@ownclock ${folder}\n")
  endforeach()
  foreach(folder ${ARG_WIDGETS})
    string(APPEND lines "@widgets ${folder}\n")
  endforeach()
  foreach(folder ${ARG_ENGINES})
    string(APPEND lines "@engine ${folder}\n")
  endforeach()
  foreach(folder ${ARG_MODE})
    string(APPEND lines "@mode ${folder}\n")
  endforeach()
  # Qt's headers that show something: its widgets, printing dialogs and charts.
  foreach(module Widgets PrintSupport Charts)
    get_target_property(qt_dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${qt_dirs})
      if(dir MATCHES "/Qt${module}$")
        string(APPEND lines "@qtwidgets ${dir}\n")
        break()
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY HABITRA_LAYER_PROMISES "${lines}")
endfunction()

# habitra_tests(NAME FOLDER DIR LIBS ... [WIDGETS] [MAIN OBJLIB] [SLOW FILTER]):
# one GoogleTest program of every source in DIR, linked against LIBS and the
# test support library. WIDGETS gives the program a QApplication (offscreen);
# without it the program runs on a QGuiApplication-free core application and
# links no widgets. MAIN names another main (an object library) instead.
# SLOW is a GoogleTest filter ("Suite.*:Other.Test", "*" for all) of the tests
# that take long (hundreds of damaged files, upgrade chains, second
# processes): they carry the label slow.
function(habitra_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "FOLDER;MAIN;SLOW" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  # A folder of tests within another (tests/app/shell in tests/app) is a
  # test program of its own, declared before the outer one.
  get_property(test_folders GLOBAL PROPERTY HABITRA_TEST_FOLDERS)
  foreach(inner ${test_folders})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${inner}/")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HABITRA_TEST_FOLDERS ${ARG_FOLDER})
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources})
  # Database files are tried by the trial program before they are attached.
  add_dependencies(${target} habitra-trydb)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} testsupport Qt6::Test GTest::gtest)
  if(ARG_MAIN)
    target_link_libraries(${target} PRIVATE ${ARG_MAIN})
  elseif(ARG_WIDGETS)
    target_link_libraries(${target} PRIVATE testmain_widgets)
  else()
    target_link_libraries(${target} PRIVATE testmain_core)
  endif()
  target_compile_options(${target} PRIVATE ${HABITRA_WARNINGS})
  habitra_test_code(${target})
  if(ARG_WIDGETS)
    habitra_precompile(${target} widgets TESTS)
  else()
    habitra_qt_level(level ${ARG_LIBS} testsupport)
    habitra_precompile(${target} ${level} TESTS)
  endif()
  # The tests of the SLOW filter are labelled slow: "ctest -LE slow" runs the
  # others, the edit loop; "./test" runs them all. They copy and upgrade whole
  # databases, so a loaded machine gets them more time.
  if(ARG_SLOW)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "${ARG_SLOW}"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 TIMEOUT 900
                 LABELS slow)
  endif()
  if(NOT ARG_SLOW STREQUAL "*")
    set(filter "")
    if(ARG_SLOW)
      set(filter TEST_FILTER "-${ARG_SLOW}")
    endif()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      ${filter}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 TIMEOUT 300)
  endif()
endfunction()

include(GoogleTest)
