# Shared compile flags and the one function every subsystem folder uses to declare itself.

add_library(linkyard_flags INTERFACE)
target_compile_options(linkyard_flags INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                       # Designated initializers that leave fields at their defaults are the point of them.
                       -Wno-missing-field-initializers)
# A local that hides another local; GCC and clang spell it differently.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(linkyard_flags INTERFACE -Wshadow=local)
else()
  target_compile_options(linkyard_flags INTERFACE -Wshadow-uncaptured-local)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports std::string concatenation inlined at -O2 and above as overlapping copies.
  target_compile_options(linkyard_flags INTERFACE -Wno-restrict)
endif()
if(LINKYARD_WERROR)
  target_compile_options(linkyard_flags INTERFACE -Werror)
endif()
if(LINKYARD_SANITIZE)
  target_compile_options(linkyard_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(linkyard_flags INTERFACE -fsanitize=address,undefined)
endif()
if(LINKYARD_TSAN)
  target_compile_options(linkyard_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(linkyard_flags INTERFACE -fsanitize=thread)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The score server's network library fences with atomic_thread_fence, which the sanitizer does
    # not model; the game's tests link the server, and the ones run under it never start one.
    target_compile_options(linkyard_flags INTERFACE -Wno-tsan)
  endif()
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_definitions(linkyard_flags INTERFACE LINKYARD_DEBUG_BUILD=1)
endif()

# linkyard_subsystem(<name> [DEPS <targets>...] [TEST_DEPS <targets>...] [DIRS <subfolders>...])
#
# Builds linkyard_<name> from every .cpp in the folder (and the listed subfolders) that is not a
# *_test.cpp, and linkyard_<name>_tests from the *_test.cpp files, registered with CTest.
function(linkyard_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;DIRS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(dir ${ARG_DIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  endforeach()
  file(GLOB all_sources CONFIGURE_DEPENDS ${patterns})
  set(sources ${all_sources})
  set(tests ${all_sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  set(target linkyard_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC linkyard_flags ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE linkyard_flags ${ARG_DEPS})
  endif()
  if(sources)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  # What the layering check compares each folder's includes with.
  set_property(GLOBAL APPEND PROPERTY LINKYARD_LAYERS ${target})
  set_property(GLOBAL PROPERTY LINKYARD_LAYER_${target}_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY LINKYARD_LAYER_${target}_DEPS ${ARG_DEPS})
  set_property(GLOBAL PROPERTY LINKYARD_LAYER_${target}_TEST_DEPS ${ARG_TEST_DEPS})
  if(tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} linkyard_testing GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target}_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
    # Each case above runs in a fresh process; this run shares one, so state one case leaves
    # behind for another (or for itself the second time) fails here.
    add_test(NAME ${target}_tests.shuffled_twice COMMAND ${target}_tests --gtest_shuffle --gtest_repeat=2
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # The whole binary twice in one process: the largest take minutes under the sanitizers.
    set_tests_properties(${target}_tests.shuffled_twice PROPERTIES TIMEOUT 900)
  endif()
endfunction()

# Writes every subsystem target with its folder and declared dependencies, one per line:
#   target <TAB> folder <TAB> deps (space-separated) <TAB> test deps
# and registers the test that fails when a folder includes a header of a target it does not depend on.
function(linkyard_layering_check)
  get_property(targets GLOBAL PROPERTY LINKYARD_LAYERS)
  set(text "")
  foreach(target ${targets})
    get_property(dir GLOBAL PROPERTY LINKYARD_LAYER_${target}_DIR)
    get_property(deps GLOBAL PROPERTY LINKYARD_LAYER_${target}_DEPS)
    get_property(test_deps GLOBAL PROPERTY LINKYARD_LAYER_${target}_TEST_DEPS)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    list(JOIN deps " " deps)
    list(JOIN test_deps " " test_deps)
    string(APPEND text "${target}\t${folder}\t${deps}\t${test_deps}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layers.tsv "${text}")
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME layering COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check_layering.py
                                 ${PROJECT_BINARY_DIR}/layers.tsv ${PROJECT_SOURCE_DIR})
  # The check itself, on a small tree whose lower folder includes a header of a higher one and
  # whose header includes the umbrella.
  set(fixture ${PROJECT_SOURCE_DIR}/scripts/testdata/layering)
  add_test(NAME layering.catches_an_upward_include
           COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check_layering.py ${fixture}/layers.tsv ${fixture})
  set_tests_properties(layering.catches_an_upward_include PROPERTIES
                       PASS_REGULAR_EXPRESSION "umbrella_user.h includes platform/engine.h[^!]*linkyard_low does not depend on linkyard_high:\n  low/low.cpp includes high/high.h")
endfunction()
