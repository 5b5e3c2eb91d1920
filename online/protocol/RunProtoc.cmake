# Runs protoc for the game-server schema. The push schema imports the game schema only for its descriptor
# dependency, so protoc's note about that unused import is dropped; every other message is shown.
execute_process(
  COMMAND ${PROTOC} --proto_path=${PROTO_DIR} --cpp_out=${OUT_DIR} ${PROTO_FILES}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
string(REGEX REPLACE "[^\n]*warning: Import game\\.proto is unused\\.\n?" "" err "${err}")
if(NOT "${out}${err}" STREQUAL "")
  message("${out}${err}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "protoc failed (${result})")
endif()
