# The clock check: the rules layers (model, actions, flow) read the wall clock in two places, the stamp of a new
# event (model/IEvent.cpp) and the seed of the presentation generator a new online game's configuration draws its
# priority from (flow/GameConfigurationData.cpp; no game state draws from it); every other read there would let a
# game's state hang on when it was played.
#   cmake -DROOT=<source root> -P cmake/CheckClock.cmake
# Reads the .h, .hpp, .cpp and .inl files of those folders and names each line that reads a clock: the standard
# clocks' now(), the C time calls, the frame loop's real time and foundation's time helpers. The frame time
# (engine::Time's frame and delta times) paces the flow and is not a clock read. Lines that are comments are
# skipped.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source root> -P CheckClock.cmake")
endif()
set(rules_layers model actions flow)
set(allowed "model/IEvent.cpp" "flow/GameConfigurationData.cpp")
set(reads
  "clock::now[ \t]*\\("
  "(^|[^A-Za-z0-9_.>])(std::)?(time|clock|gettimeofday|clock_gettime|timespec_get)[ \t]*\\("
  "GetRealtimeSinceStartup"
  "CurrentTimeInSeconds"
  "GetCurrentUnixEpochTime"
  "TimeUtility::"
  "GenerateTimestamp"
  "DateTime::Now")
list(JOIN reads "|" pattern)

set(files)
foreach(layer IN LISTS rules_layers)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp
    ${ROOT}/${layer}/*.inl)
  list(APPEND files ${found})
endforeach()
list(SORT files)
list(LENGTH files n)

set(count 0)
foreach(file IN LISTS files)
  if(file IN_LIST allowed)
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*(//|\\*|/\\*)")
      continue()
    endif()
    if(line MATCHES "${pattern}")
      string(STRIP "${line}" shown)
      message("${file}:${number}: reads the clock: ${shown}")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

if(count GREATER 0)
  list(JOIN allowed ", " allowed_text)
  message(FATAL_ERROR "${count} clock reads in the rules layers outside ${allowed_text}")
endif()
list(JOIN allowed ", " allowed_text)
message("No clock read in the rules layers outside ${allowed_text}: ${n} files read")
