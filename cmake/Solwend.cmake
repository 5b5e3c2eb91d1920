# Shared target settings and helpers for every layer.

function(solwend_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(SOLWEND_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The standard and library headers most files include are compiled once into a precompiled header that every
# layer and test program reuses: they were most of each file's compile time. Two of them, as the test programs
# add the test framework's headers. ccache caches objects made with them when it may ignore the header's time
# stamps and macros (its pch sloppiness).
option(SOLWEND_PRECOMPILED_HEADERS "Compile the common standard and library headers once (GCC)" ON)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Clang (the fuzz build) refuses a precompiled header of other definitions outright rather than reading the
  # headers again.
  set(SOLWEND_PRECOMPILED_HEADERS OFF)
endif()
set(SOLWEND_COMMON_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <filesystem>
  <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view>
  <thread> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <nlohmann/json.hpp>
  <google/protobuf/arena.h> <google/protobuf/descriptor.h> <google/protobuf/generated_message_reflection.h> <google/protobuf/io/coded_stream.h>
  <google/protobuf/message.h> <google/protobuf/repeated_field.h>)

if(SOLWEND_PRECOMPILED_HEADERS)
  # The window's library brings this definition, and the C library's headers ask for it, so a precompiled header
  # fits every file only when every file has it. It changes nothing in C++, where the GNU extensions are on.
  add_compile_definitions(_REENTRANT)
endif()

# solwend_precompiled_headers(<target> <library|test>): the target reuses the shared precompiled header.
function(solwend_precompiled_headers target kind)
  if(NOT SOLWEND_PRECOMPILED_HEADERS)
    return()
  endif()
  set(pch solwend_pch_${kind})
  if(NOT TARGET ${pch})
    set(source ${CMAKE_BINARY_DIR}/solwend_pch/${kind}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// The precompiled header's own object; it holds nothing.\n")
    endif()
    add_library(${pch} OBJECT ${source})
    target_compile_features(${pch} PRIVATE cxx_std_20)
    solwend_warnings(${pch})
    set(headers ${SOLWEND_COMMON_HEADERS})
    if(kind STREQUAL "test")
      list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
      # The framework's own definitions, which every test program gets from it too.
      target_link_libraries(${pch} PRIVATE GTest::gtest GTest::gmock)
    endif()
    target_precompile_headers(${pch} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/SolwendLayers.cmake)
solwend_read_layer_table()

# solwend_include_root(<target> <folder> [PUBLIC|PRIVATE]): gives the target an include root that holds the
# one source folder (as a link under its own path), so "flow/X.h" resolves and nothing beside it does.
function(solwend_include_root target folder)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  string(REPLACE "/" "_" root_name "${folder}")
  set(root ${CMAKE_BINARY_DIR}/include_roots/${root_name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Fails the configuration when a library links a layer that is not below its own.
function(solwend_check_links layer)
  foreach(dep IN LISTS ARGN)
    if(NOT dep MATCHES "^solwend_(.+)$")
      continue()
    endif()
    set(dep_name ${CMAKE_MATCH_1})
    foreach(candidate IN LISTS SOLWEND_LAYERS)
      string(REPLACE "/" "_" candidate_name "${candidate}")
      if(candidate_name STREQUAL dep_name AND NOT candidate IN_LIST SOLWEND_BELOW_${layer})
        message(FATAL_ERROR "${layer} links ${dep}, but ${candidate} is not below ${layer} (cmake/SolwendLayers.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()

# solwend_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# Builds the static library solwend_<name> of the calling folder, which must be a layer of
# cmake/SolwendLayers.cmake and may link only the layers below it. Its include root holds its own folder
# only, so code includes "foundation/Log.h", "engine/core/GameObject.h" and so on of the layers it links, and
# nothing else; CTest's layers.IncludesPointDown also refuses an upward include the links would allow.
function(solwend_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(RELATIVE_PATH layer ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT layer IN_LIST SOLWEND_LAYERS)
    message(FATAL_ERROR "${layer} is not a layer: add it to cmake/SolwendLayers.cmake")
  endif()
  solwend_check_links(${layer} ${ARG_PUBLIC_DEPS} ${ARG_PRIVATE_DEPS})
  add_library(solwend_${name} STATIC ${ARG_SOURCES})
  target_compile_features(solwend_${name} PUBLIC cxx_std_20)
  solwend_include_root(solwend_${name} ${layer})
  target_link_libraries(solwend_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  solwend_warnings(solwend_${name})
  solwend_precompiled_headers(solwend_${name} library)
endfunction()

# solwend_test(<name> SOURCES ... DEPS ...)
# One GoogleTest executable per layer, registered with CTest.
function(solwend_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Test helpers are included as "flow/X.h" or "tests/flow/X.h"; the layers come with the linked libraries.
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  solwend_include_root(test_${name} tests PRIVATE)
  solwend_warnings(test_${name})
  solwend_precompiled_headers(test_${name} test)
  # Each layer's tests carry its name as a label, so a run can pick layers (ctest -L).
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SOLWEND_TEST_ROOT=${CMAKE_SOURCE_DIR}" LABELS ${name})
  # CTest runs each case in a process of its own, where state one case leaves behind can never reach another: the
  # whole program runs once more as one process in a shuffled order (gtest prints the seed), so such leftovers
  # show. The programs under tests/main start and stop the whole application in each case; one process of them
  # takes up to about two minutes. The start-up's own cases still find the achievements an earlier start-up of
  # the process unlocked, so they run one process per case only.
  if(NOT name STREQUAL "startup")
    add_test(NAME shuffled.test_${name} COMMAND test_${name} --gtest_shuffle --gtest_random_seed=${SOLWEND_SHUFFLE_SEED})
    set_tests_properties(shuffled.test_${name} PROPERTIES ENVIRONMENT "SOLWEND_TEST_ROOT=${CMAKE_SOURCE_DIR}"
                         LABELS shuffled TIMEOUT 900 COST 120)
  endif()
endfunction()

# solwend_cost_by_timeout(): the longest tests start first, so that a parallel run does not end waiting on one
# long test begun last. Until CTest has timed a test in the tree (Testing/Temporary/CTestCostData.txt), the time
# limit of each test of the calling folder stands for its cost: whole games and whole-program runs have the long
# limits. Called last in a folder's CMakeLists.txt.
function(solwend_cost_by_timeout)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    get_test_property(${test} COST cost)
    if(timeout AND NOT cost)
      set_tests_properties(${test} PROPERTIES COST ${timeout})
    endif()
  endforeach()
endfunction()

# solwend_layer(<name> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A library of every .cpp in the calling folder (not its subfolders, which are layers of their own).
function(solwend_layer name)
  file(GLOB layer_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  solwend_library(${name} SOURCES ${layer_sources} ${ARGN})
endfunction()

# solwend_layer_test(<name> DEPS ...): one test executable of every .cpp in the calling folder.
function(solwend_layer_test name)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  solwend_test(${name} SOURCES ${test_sources} ${ARGN})
endfunction()
