# The writable-statics check on a deliberate case: a rules object with a count in a function's static must fail
# and name that static alone (its constants, its allowed table and its event pass).
#   cmake -DCHECKER=<CheckStatics.cmake> -DOBJDUMP=<objdump> -DALLOW=<allow list> -DINPUTS=<object> -P StaticsCheckerTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CheckerReport.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DALLOW=${ALLOW} -DINPUTS=${INPUTS} -P ${CHECKER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
checker_report_expect(RESULT "${rc}" REPORT report PASSED "the check passed an object with a writable static"
  PRESENT "(anonymous namespace)::RoundsPlayed()::rounds" "1 writable statics outside"
  ABSENT "kRoundLimit" "kRoundName" "RoundNames" "OnRoundPlayed"
  DONE "The check names the deliberate writable static and nothing else")
