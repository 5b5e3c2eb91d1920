# The include check on a small tree of deliberate cases: it must fail, name each upward or mutual include
# once, and let every allowed include pass.
#   cmake -DCHECKER=<CheckLayers.cmake> -DTREE=<fixture tree> -P CheckerTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CheckerReport.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECKER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")

set(expected
  "flow/Upward.h: includes app/Frame.h (app is not below flow)"
  "engine/ui/Widget.cpp: includes foundation/Log.h (foundation is not below engine/ui)"
  "ui/hud/Tray.cpp: includes ui/cards/CardView.h (ui/cards is not below ui/hud)"
  "tests/flow/FlowTest.cpp: includes tests/app/AppFixture.h (app is not below flow)"
  "model/Pair.h: includes model/PairOther.h, which includes it back"
  "model/Wire.cpp: includes wire.pb.h (online/protocol is not below model)"
  "foundation/Widgets.cpp: includes engine/ui/Layout.h (engine/ui is not below foundation)"
  "7 upward or mutual includes")
# Allowed: a lower layer, the file's own layer, ui/common from a ui/* library, the test fixtures, the
# tools' runner from a benchmark, a commented-out include, a generated header from its own layer or above,
# generated headers of no schema in the tree, system headers.
set(allowed "flow/Allowed.cpp" "ui/common/Icon.h" "support/HttpsPeer.h" "tests/model/Util.h"
  "bench/flow/GameBench.cpp" "online/server/Link.cpp" "model/PairOther.h:" "engine/core/Object.h")
checker_report_expect(RESULT "${rc}" REPORT report PASSED "the check passed a tree with upward includes"
  PRESENT ${expected} ABSENT ${allowed} DONE "The check names the 7 deliberate faults and nothing else")
