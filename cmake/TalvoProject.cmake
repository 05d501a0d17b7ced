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

# talvo_add_gtest(name SOURCES ... LIBS ...): one test executable registered
# with CTest; windows run on the offscreen platform.
function(talvo_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} talvo_test_support
                        GTest::gtest GTest::gmock GTest::gtest_main)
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
