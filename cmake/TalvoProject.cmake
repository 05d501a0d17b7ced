# Project-wide compiler settings and small CMake helpers.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                    -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(TALVO_WERROR)
  add_compile_options(-Werror)
endif()

if(TALVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Qt's macros expand to old-style casts in a few headers; keep them quiet by
# treating Qt's include folders as system headers (the default for imported
# targets), so the warning only fires for our own code.

# Adds every immediate sub-folder of the current folder that has a
# CMakeLists.txt. Lets each module own its folder without editing its parent.
macro(talvo_add_present_subdirectories)
  file(GLOB _talvo_children LIST_DIRECTORIES true
       "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _talvo_children)
  foreach(_talvo_child IN LISTS _talvo_children)
    if(IS_DIRECTORY "${_talvo_child}"
       AND EXISTS "${_talvo_child}/CMakeLists.txt")
      add_subdirectory("${_talvo_child}")
    endif()
  endforeach()
endmacro()

# Test code is compiled for build speed: no debug information and light
# optimisation (the code under test keeps the build type's flags). Under the
# sanitizers it keeps the build type's flags, so reports name test lines.
if(TALVO_SANITIZE)
  set(TALVO_TEST_COMPILE_OPTIONS "")
else()
  set(TALVO_TEST_COMPILE_OPTIONS -O1 -g0)
endif()
function(talvo_use_test_compile_settings target)
  target_compile_options(${target} PRIVATE ${TALVO_TEST_COMPILE_OPTIONS})
endfunction()

# talvo_add_test_pch(): the one precompiled header every test executable
# reuses (GoogleTest and the Qt headers most tests include). It is compiled
# once with the tests' own flags; REUSE_FROM needs them identical.
function(talvo_add_test_pch)
  add_library(talvo_test_pch STATIC "${CMAKE_SOURCE_DIR}/tests/support/TestPch.cpp")
  target_link_libraries(talvo_test_pch PRIVATE Qt6::Core GTest::gtest GTest::gmock)
  # Only the include folders of the other Qt modules: GCC refuses the header
  # where a macro defined when it was made (QT_GUI_LIB...) is missing at use,
  # and not every test links widgets.
  foreach(_module Gui Widgets Sql)
    target_include_directories(talvo_test_pch SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::${_module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  talvo_use_test_compile_settings(talvo_test_pch)
  target_precompile_headers(talvo_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList>
    <QObject> <QString> <QStringList> <QTemporaryDir> <QTimer> <QVariant>
    <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
    <QTableWidget> <QTreeWidget> <QSqlDatabase> <QSqlQuery>
    <functional> <map> <memory> <optional> <string> <vector>)
  # ccache reads this checksum instead of the .gch (see PchChecksum.cmake).
  string(TOUPPER "${CMAKE_BUILD_TYPE}" _config)
  string(JOIN " " _test_options ${TALVO_TEST_COMPILE_OPTIONS})
  set(_pch_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/talvo_test_pch.dir")
  set(_includes "")
  foreach(_module Core Gui Widgets Sql)
    list(APPEND _includes "$<TARGET_PROPERTY:Qt6::${_module},INTERFACE_INCLUDE_DIRECTORIES>")
  endforeach()
  add_custom_command(TARGET talvo_test_pch POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DCOMPILER=${CMAKE_CXX_COMPILER}"
            "-DHEADER=${_pch_dir}/cmake_pch.hxx" "-DOUTPUT=${_pch_dir}/cmake_pch.hxx.gch.sum"
            "-DINCLUDES=$<JOIN:${_includes},|>"
            "-DFLAGS=${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_config}} ${_test_options} -std=c++20 -DQT_CORE_LIB -DGTEST_HAS_PTHREAD=1"
            -P "${CMAKE_SOURCE_DIR}/cmake/PchChecksum.cmake"
    VERBATIM)
endfunction()

# talvo_add_gtest(name SOURCES ... LIBS ...): one test executable registered
# with CTest; windows run on the offscreen platform.
function(talvo_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} talvo_test_support
                        GTest::gtest GTest::gmock GTest::gtest_main)
  talvo_use_test_compile_settings(${name})
  target_precompile_headers(${name} REUSE_FROM talvo_test_pch)
  include(GoogleTest)
  # One variable only: gtest_discover_tests splits list-valued properties.
  # The resource and program folders reach the tests through
  # talvo_test_support's compile definitions instead.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# talvo_add_benchmark(name SOURCES ... LIBS ...)
function(talvo_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
