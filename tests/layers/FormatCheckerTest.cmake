# The format check on a small tree: it must fail, name the misformatted file with its line, and pass the tidy one.
#   cmake -DCHECKER=<CheckFormat.cmake> -DTREE=<fixture tree> -DCLANG_FORMAT=<clang-format> -P FormatCheckerTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CheckerReport.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -DCLANG_FORMAT=${CLANG_FORMAT} -P ${CHECKER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
checker_report_expect(RESULT "${rc}" REPORT report PASSED "the check passed a misformatted file"
  PRESENT "Misformatted.cpp:2: not in the tree's format" "1 files not in the tree's format"
  ABSENT "Tidy.cpp"
  DONE "The format check names the misformatted file and nothing else")
