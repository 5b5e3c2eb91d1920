# The clock check on a small tree: it must fail and name the two reads of the flow file, and pass the event stamp
# of model/IEvent.cpp, the frame time, a member named like a clock, a comment and a read above the rules layers.
#   cmake -DCHECKER=<CheckClock.cmake> -DTREE=<fixture tree> -P ClockCheckerTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CheckerReport.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECKER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
checker_report_expect(RESULT "${rc}" REPORT report PASSED "the check passed a rules file that reads the clock"
  PRESENT "flow/Timer.cpp:4: reads the clock" "flow/Timer.cpp:7: reads the clock"
          "2 clock reads in the rules layers outside model/IEvent.cpp"
  ABSENT "IEvent.cpp:" "Pace.cpp" "Banner.cpp"
  DONE "The clock check names the two reads of the rules file and nothing else")
